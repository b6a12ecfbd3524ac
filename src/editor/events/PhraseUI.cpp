#include "editor/events/PhraseUI.h"

#include "editor/events/ZEventManagerUI.h"
#include "editor/events/ZEventSentenceUI.h"

namespace zavvo {
namespace {

using Operator = ZEventBlockLogicalOp::LogicalOperator;

} // namespace

PhraseUI::PhraseUI(ZEventSentenceUI& sentence, std::shared_ptr<ZEventBlockPhrase> phrase)
    : QObject(&sentence), sentence(sentence), phrase(std::move(phrase)) {
    for (std::size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = new ZBlockUI(*this, static_cast<BlockType>(i));
    RefreshPhraseBoxesHiddenState();
    RefreshPhraseBoxesText();
}

void PhraseUI::SetFirst(bool value) {
    if (std::exchange(first, value) != value)
        emit changed();
}

ZBlockUI* PhraseUI::NextBlock(const ZBlockUI& block) {
    if (block.blockType == BlockType::Parameter)
        return nullptr;
    // A method or parameter that stayed would go on running behind a chip that says "choose". A category does no harm.
    EmptyFrom(block.blockType == BlockType::Method ? BlockType::Parameter : BlockType::Method);
    if (block.blockType == BlockType::Method && !phrase->NeedParameter())
        return nullptr;
    ZBlockUI* next = blocks[static_cast<std::size_t>(block.blockType) + 1];
    next->Init();
    next->SetShown(true);
    return next;
}

void PhraseUI::Reset() {
    EmptyFrom(BlockType::Object);
    Block(BlockType::Object).SetShown(true);
    SwitchChipsOff();
    ZEventManagerUI::I().CloseDialogbox();
}

void PhraseUI::EmptyFrom(BlockType type) {
    for (ZBlockUI* block : std::span(blocks).subspan(static_cast<std::size_t>(type))) {
        block->SetShown(false);
        block->UpdateValue({});
        block->Init();
    }
}

void PhraseUI::SwitchChipsOff() {
    for (ZBlockUI* block : blocks)
        block->SetOn(false);
}

void PhraseUI::RefreshPhraseBoxesHiddenState() {
    Block(BlockType::Object).SetShown(true);
    Block(BlockType::Behavior).SetShown(phrase->subscribedObject || phrase->HasClassTarget());
    Block(BlockType::Method).SetShown(!phrase->categoryName.Empty());
    Block(BlockType::Parameter).SetShown(Block(BlockType::Method).IsShown() && phrase->NeedParameter());
}

void PhraseUI::RefreshPhraseBoxesText() {
    for (ZBlockUI* block : blocks)
        block->Refresh();
}

void ZConditionUI::AddPhrase() {
    sentence.AddCondition();
}

void ZConditionUI::RemovePhrase() {
    sentence.RemoveCondition(*this);
}

bool ZConditionUI::IsOr() const {
    return logicOpBlock && logicOpBlock->logicalOperator != Operator::And;
}

void ZConditionUI::ToggleOperator() {
    if (!logicOpBlock)
        return;
    logicOpBlock->logicalOperator = IsOr() ? Operator::And : Operator::Or;
    emit logicChanged();
    ZEventManagerUI::SaveState();
}

void ZConditionUI::DropOperator() {
    sentence.Sentence().RemoveCondition(std::exchange(logicOpBlock, nullptr).get());
    emit logicChanged();
}

void ZActionUI::AddPhrase() {
    sentence.AddAction();
    ZEventManagerUI::SaveState();
}

void ZActionUI::RemovePhrase() {
    sentence.RemoveAction(*this);
}

} // namespace zavvo
