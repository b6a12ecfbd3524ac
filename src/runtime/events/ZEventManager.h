#pragma once

#include "engine/scene/Component.h"
#include "runtime/events/SentenceEvaluator.h"

namespace zavvo {

class ZBaseEnviromentManager;

/// The open project's event sentences. Each frame of play it ticks the objects whose behaviours ask for it, evaluates
/// the sentences in order and ticks them again. It also keeps the sentences consistent when what they mention goes
/// away.
class ZEventManager final : public Component {
public:
    /// Null when the scene has none.
    static ZEventManager* GetInstance();

    /// In order of evaluation.
    ZEventSentences& Events() { return events; }
    void AddNewEventSentence(std::shared_ptr<ZEventSentence> sentence) { events.push_back(std::move(sentence)); }
    void RemoveEventSentence(const ZEventSentence* sentence);
    void ClearEvents() { events.clear(); }
    ZEventSentence* GetSentenceByName(std::string_view name) const;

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

    /// Calls `visit(ZEventBlockPhrase&)` for every phrase of every sentence.
    template <class Visitor> void ForEachPhrase(Visitor&& visit) {
        for (const auto& sentence : events)
            sentence->ForEachPhrase(visit);
    }

    SentenceEvaluator& Evaluator() { return evaluator; }
    /// Seconds of scaled time in the frames of play that this manager has seen.
    double SecondsPlayed() const { return secondsPlayed; }

    void OnFrame() override;
    FrameOrder Order() const override { return FrameOrder::Events; }

private:
    /// The scene's objects that have a tick of that kind, in the order of its list.
    struct Tickers {
        std::vector<Handle<ZObject>> before;
        std::vector<Handle<ZObject>> after;
        /// `ZBaseEnviromentManager::ObjectListChanges` and `ZObject::Listings` when they were found.
        std::pair<std::uint64_t, std::uint64_t> found{~0ULL, ~0ULL};
    };

    void FindTickers(const ZBaseEnviromentManager& scene);

    ZEventSentences events;
    /// What this frame walks: sentences added meanwhile wait for the next one.
    ZEventSentences sentences;
    /// The order from before play.
    ZEventSentences tempEvents;
    SentenceEvaluator evaluator;
    Tickers tickers;
    double secondsPlayed = 0;
};

} // namespace zavvo
