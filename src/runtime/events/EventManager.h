#pragma once

#include "engine/scene/Component.h"
#include "runtime/events/SentenceEvaluator.h"

namespace zavvo {

/// The open project's event sentences. Each frame of play it ticks every object, evaluates the sentences in order and
/// ticks the objects again. It also keeps the sentences consistent when what they mention goes away.
class EventManager final : public Component {
public:
    /// Null when the scene has none.
    static EventManager* Instance();
    /// Throws when the scene has none.
    static EventManager& I() { return *Handle<EventManager>(Instance()); }

    /// In order of evaluation.
    EventSentences& Events() { return events; }
    void AddNewEventSentence(std::shared_ptr<EventSentence> sentence) { events.push_back(std::move(sentence)); }
    void RemoveEventSentence(const EventSentence* sentence);
    void ClearEvents() { events.clear(); }
    EventSentence* GetSentenceByName(std::string_view name) const;

    void ValidateSentencesForRuntime();
    /// For the time of play, moves the sentences that restart the game to the front.
    void HackEventsOrder();
    void HackRestoreOrder();
    bool NeedHack() const;

    /// The keys that conditions ask about, repeats included.
    std::vector<KeyCode> EventKeys() const;

    /// Removes every sentence that mentions the object.
    void DeleteEventWithObject(const ZObject& obj);
    /// Keeps the sentences, and blanks the phrases and parameters that mention the object.
    void DeleteReferencesInBlocksWithObject(const ZObject& obj);
    /// Blanks what used the object's behaviour of that name, which may be destroyed already.
    void DeleteReferencesInBlocksWithBehavior(ZObject& obj, Symbol behavior);
    void RenameGroupEventPhrases(Symbol oldName, Symbol newName);
    /// Removes the phrases that use the class, with their operators.
    void DeleteGroupEventPhrases(Symbol className);

    /// Calls `visit(EventBlockPhrase&)` for every phrase of every sentence.
    template <class Visitor> void ForEachPhrase(Visitor&& visit) {
        for (const auto& sentence : events)
            sentence->ForEachPhrase(visit);
    }

    SentenceEvaluator& Evaluator() { return evaluator; }

    void OnFrame() override;
    FrameOrder Order() const override { return FrameOrder::Events; }

private:
    EventSentences events;
    /// What this frame walks: sentences added meanwhile wait for the next one.
    EventSentences sentences;
    /// The order from before play.
    EventSentences tempEvents;
    SentenceEvaluator evaluator;
    /// The objects of this frame's list that may have something to do after the sentences.
    std::vector<Handle<ZObject>> lateTickers;
};

} // namespace zavvo
