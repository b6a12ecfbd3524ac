/*
 * Maintains the two block lists of a sentence, conditions and actions. Blocks are shared pointers,
 * so listing them shares the blocks, while copying a sentence clones them.
 */
#include "runtime/events/ZEventSentence.h"

#include <algorithm>

namespace zavvo {
namespace {

// Matches by address and erases one entry at most; a block that is not in the list changes
// nothing.
void Remove(ZEventBlocks& blocks, const ZEventBlock* block) {
    if (const auto found = std::ranges::find(blocks, block, &std::shared_ptr<ZEventBlock>::get); found != blocks.end())
        blocks.erase(found);
}

} // namespace

void ZEventSentence::RemoveCondition(const ZEventBlock* block) {
    Remove(conditions, block);
}

void ZEventSentence::RemoveAction(const ZEventBlock* block) {
    Remove(actions, block);
}

ZEventBlocks ZEventSentence::GetBlocks() const {
    ZEventBlocks blocks = conditions;
    blocks.insert(blocks.end(), actions.begin(), actions.end());
    return blocks;
}

std::shared_ptr<ZEventSentence> ZEventSentence::Copy() const {
    auto copy = std::make_shared<ZEventSentence>(*this);
    // The copy constructor has only shared the blocks, so each pointer is replaced by a clone;
    // otherwise editing the copy would change the original.
    for (ZEventBlocks* blocks : {&copy->conditions, &copy->actions}) {
        for (auto& block : *blocks)
            block = block->Copy();
    }
    return copy;
}

void ZEventSentence::ValidateForRuntime() {
    // A sentence without phrases passes. The result is stored, so a later change to a block does
    // not show until this runs again.
    isValidForRuntime = !AnyPhrase([](const ZEventBlockPhrase& phrase) { return !phrase.IsValid(); });
}

} // namespace zavvo
