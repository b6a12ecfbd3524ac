/*
 * Shows, fills and empties the four chips of a row in step with the phrase they edit. Chips are
 * filled from object to parameter, and a new value empties the later ones that could no longer fit
 * it. Buttons on a row go through the sentence, which owns the list of rows.
 */
#include "editor/events/PhraseUI.h"

#include "editor/events/EventEditorPanel.h"
#include "editor/events/EventSentenceUI.h"

namespace zavvo {
namespace {

using Operator = EventBlockLogicalOp::LogicalOperator;

} // namespace

PhraseUI::PhraseUI(EventSentenceUI& sentence, std::shared_ptr<EventBlockPhrase> phrase)
    : QObject(&sentence), sentence(sentence), phrase(std::move(phrase)) {
    // A chip's index is its BlockType, and NextBlock steps by adding one, so the enum's order must
    // be that of the chips.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = new BlockUI(*this, static_cast<BlockType>(i));
    RefreshPhraseBoxesHiddenState();
}

void PhraseUI::SetFirst(bool value) {
    if (std::exchange(first, value) != value)
        emit changed();
}

BlockUI* PhraseUI::NextBlock(const BlockUI& block) {
    if (block.blockType == BlockType::Parameter)
        return nullptr;
    // A method or parameter that stayed would go on running behind a chip that says "choose". A category does no harm.
    EmptyFrom(block.blockType == BlockType::Method ? BlockType::Parameter : BlockType::Method);
    // The phrase ends here when its method takes no parameter. The parameter chip was already
    // hidden and emptied above.
    if (block.blockType == BlockType::Method && !phrase->NeedParameter())
        return nullptr;
    BlockUI* next = blocks[static_cast<std::size_t>(block.blockType) + 1];
    // Matters for the behaviour chip, which EmptyFrom leaves out after an object was chosen: it
    // goes back to its hint.
    next->Init();
    next->SetShown(true);
    return next;
}

void PhraseUI::Reset() {
    // This hides the object chip too, so it has to be shown again.
    EmptyFrom(BlockType::Object);
    Block(BlockType::Object).SetShown(true);
    SwitchChipsOff();
    EventEditorPanel::I().CloseDialogbox();
}

void PhraseUI::EmptyFrom(BlockType type) {
    for (BlockUI* block : std::span(blocks).subspan(static_cast<std::size_t>(type))) {
        block->SetShown(false);
        block->UpdateValue({});
        block->Init();
    }
}

void PhraseUI::SwitchChipsOff() {
    for (BlockUI* block : blocks)
        block->SetOn(false);
}

void PhraseUI::RefreshPhraseBoxesHiddenState() {
    Block(BlockType::Object).SetShown(true);
    Block(BlockType::Behavior).SetShown(phrase->subscribedObject || phrase->HasClassTarget());
    Block(BlockType::Method).SetShown(!phrase->categoryName.Empty());
    // Reads what the line before has just set, so the method chip must come first.
    Block(BlockType::Parameter).SetShown(Block(BlockType::Method).IsShown() && phrase->NeedParameter());
}

void ConditionUI::AddPhrase() {
    sentence.AddCondition();
}

void ConditionUI::RemovePhrase() {
    sentence.RemoveCondition(*this);
}

bool ConditionUI::IsOr() const {
    return logicOpBlock && logicOpBlock->logicalOperator != Operator::And;
}

void ConditionUI::ToggleOperator() {
    if (!logicOpBlock)
        return;
    // A stored Else counts as Or, so the first click makes it And and the next one Or.
    logicOpBlock->logicalOperator = IsOr() ? Operator::And : Operator::Or;
    emit logicChanged();
    EventEditorPanel::SaveState();
}

void ConditionUI::DropOperator() {
    // The member is null before the sentence changes, and the temporary keeps the operator alive
    // until the call returns.
    sentence.Sentence().RemoveCondition(std::exchange(logicOpBlock, nullptr).get());
    emit logicChanged();
}

void ActionUI::AddPhrase() {
    sentence.AddAction();
    // Saved here because the sentence's AddAction leaves that to its caller.
    EventEditorPanel::SaveState();
}

void ActionUI::RemovePhrase() {
    sentence.RemoveAction(*this);
}

} // namespace zavvo
