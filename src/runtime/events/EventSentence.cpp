/*
 * Edits, joins and copies a sentence's two lists of shared blocks, and caches whether its phrases
 * can run.
 */
#include "runtime/events/EventSentence.h"

#include <algorithm>

namespace zavvo {
namespace {

void Remove(EventBlocks& blocks, const EventBlock* block) {
    if (const auto found = std::ranges::find(blocks, block, &std::shared_ptr<EventBlock>::get); found != blocks.end())
        blocks.erase(found);
}

} // namespace

void EventSentence::RemoveCondition(const EventBlock* block) {
    Remove(conditions, block);
}

void EventSentence::RemoveAction(const EventBlock* block) {
    Remove(actions, block);
}

EventBlocks EventSentence::GetBlocks() const {
    EventBlocks blocks = conditions;
    blocks.insert(blocks.end(), actions.begin(), actions.end());
    return blocks;
}

std::shared_ptr<EventSentence> EventSentence::Copy() const {
    auto copy = std::make_shared<EventSentence>(*this);
    for (EventBlocks* blocks : {&copy->conditions, &copy->actions}) {
        // Copying the sentence copied only pointers, so without this step an edit to a block would
        // show in both sentences.
        for (auto& block : *blocks)
            block = block->Copy();
    }
    return copy;
}

// The answer is stored, so an edit needs a new call. A sentence without phrases passes.
void EventSentence::ValidateForRuntime() {
    isValidForRuntime = !AnyPhrase([](const EventBlockPhrase& phrase) { return !phrase.IsValid(); });
}

} // namespace zavvo
