#pragma once

#include "runtime/events/EventBlock.h"

namespace zavvo {

/// One rule of a game: when these conditions hold, do these actions.
class EventSentence {
public:
    void AddCondition(std::shared_ptr<EventBlock> block) { conditions.push_back(std::move(block)); }
    void AddAction(std::shared_ptr<EventBlock> block) { actions.push_back(std::move(block)); }
    void RemoveCondition(const EventBlock* block);
    void RemoveAction(const EventBlock* block);

    /// The conditions followed by the actions.
    EventBlocks GetBlocks() const;

    /// Whether any phrase, conditions first, satisfies `test(EventBlockPhrase&)`.
    template <class Test> bool AnyPhrase(Test&& test) const {
        for (const EventBlocks* blocks : {&conditions, &actions}) {
            for (const auto& block : *blocks) {
                if (EventBlockPhrase* phrase = block->AsPhrase(); phrase && test(*phrase))
                    return true;
            }
        }
        return false;
    }
    template <class Visitor> void ForEachPhrase(Visitor&& visit) const {
        AnyPhrase([&](EventBlockPhrase& phrase) { return visit(phrase), false; });
    }

    /// With copies of the blocks.
    std::shared_ptr<EventSentence> Copy() const;

    void ValidateForRuntime();
    bool IsValidForRuntime() const { return isValidForRuntime; }

    std::string name;
    /// The sentence's card is collapsed in the editor.
    bool isHidden = false;
    /// Not saved.
    bool IsActive = true;
    /// In postfix order: C1, C2, Op2, C3, Op3 and so on.
    EventBlocks conditions;
    EventBlocks actions;

private:
    bool isValidForRuntime = false;
};

using EventSentences = std::vector<std::shared_ptr<EventSentence>>;

} // namespace zavvo
