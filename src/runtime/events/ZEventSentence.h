#pragma once

#include "runtime/events/ZEventBlock.h"

namespace zavvo {

/// One rule of a game: when these conditions hold, do these actions.
class ZEventSentence {
public:
    void AddCondition(std::shared_ptr<ZEventBlock> block) { conditions.push_back(std::move(block)); }
    void AddAction(std::shared_ptr<ZEventBlock> block) { actions.push_back(std::move(block)); }
    void RemoveCondition(const ZEventBlock* block);
    void RemoveAction(const ZEventBlock* block);

    /// The conditions followed by the actions.
    ZEventBlocks GetBlocks() const;

    /// Whether any phrase, conditions first, satisfies `test(ZEventBlockPhrase&)`.
    template <class Test> bool AnyPhrase(Test&& test) const {
        for (const ZEventBlocks* blocks : {&conditions, &actions}) {
            for (const auto& block : *blocks) {
                if (ZEventBlockPhrase* phrase = block->AsPhrase(); phrase && test(*phrase))
                    return true;
            }
        }
        return false;
    }
    template <class Visitor> void ForEachPhrase(Visitor&& visit) const {
        AnyPhrase([&](ZEventBlockPhrase& phrase) { return visit(phrase), false; });
    }

    /// With copies of the blocks.
    std::shared_ptr<ZEventSentence> Copy() const;

    void ValidateForRuntime();
    bool IsValidForRuntime() const { return isValidForRuntime; }

    std::string name;
    /// The sentence's card is collapsed in the editor.
    bool isHidden = false;
    /// Not saved.
    bool IsActive = true;
    /// In postfix order: C1, C2, Op2, C3, Op3 and so on.
    ZEventBlocks conditions;
    ZEventBlocks actions;

private:
    bool isValidForRuntime = false;
};

using ZEventSentences = std::vector<std::shared_ptr<ZEventSentence>>;

} // namespace zavvo
