/*
 * Shows one sentence as a card with a row for each condition and action, and writes edits back to
 * it. Init can run again on a living card, which then drops its rows and takes another sentence.
 * The card keeps at least one row of each kind: a missing one is added, and removing the last one
 * only empties it. In the sentence's list of conditions, an operator comes right after the phrase
 * that it joins to those before.
 */
#include "editor/events/ZEventSentenceUI.h"

#include "editor/events/PhraseUI.h"
#include "editor/events/ZDeleteDialog.h"
#include "editor/events/ZEventManagerUI.h"
#include "runtime/events/ZEventManager.h"
#include "services/audio/AudioManager.h"

namespace zavvo {
namespace {

using EventType = ZEventBlockPhrase::EventType;

PhraseUI& Row(const ObjectList& rows, int index) {
    return static_cast<PhraseUI&>(*rows.Items().at(index));
}

void AppendRow(ObjectList& rows, PhraseUI* row) {
    // Must come before Append, while a count of 0 still means that this row is the first.
    row->SetFirst(rows.Count() == 0);
    rows.Append(*row);
}

void RemoveRow(ObjectList& rows, PhraseUI& row) {
    // Lets go of the picker before the row leaves the list.
    row.SwitchChipsOff();
    rows.Remove(row);
    ZEventManagerUI::Discard(row);
    if (rows.Count() > 0)
        Row(rows, 0).SetFirst(true);
}

void ResetRow(PhraseUI& row) {
    row.Reset();
    ZEventManagerUI::SaveState();
}

} // namespace

ZEventSentenceUI::ZEventSentenceUI(std::shared_ptr<ZEventSentence> sentence, QObject* parent) : QObject(parent) {
    Init(std::move(sentence));
}

void ZEventSentenceUI::Init(std::shared_ptr<ZEventSentence> sentence) {
    for (ObjectList* rows : {conditions, actions}) {
        // Going from the end keeps the first row first, so no other row is made first on the way.
        // The sentence itself is not touched.
        while (rows->Count() > 0)
            RemoveRow(*rows, Row(*rows, rows->Count() - 1));
    }
    eventSentence = std::move(sentence);

    const ZEventBlocks& blocks = eventSentence->conditions;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (auto phrase = std::dynamic_pointer_cast<ZEventBlockPhrase>(blocks[i])) {
            // The list A, B, And, C, Or gives row A no operator, B the And and C the Or. The cast
            // yields null when another phrase follows.
            auto op = std::dynamic_pointer_cast<ZEventBlockLogicalOp>(i + 1 < blocks.size() ? blocks[i + 1] : nullptr);
            AppendRow(*conditions, new ZConditionUI(*this, std::move(phrase), std::move(op)));
        }
    }
    for (const auto& block : eventSentence->actions) {
        if (auto phrase = std::dynamic_pointer_cast<ZEventBlockPhrase>(block))
            AppendRow(*actions, new ZActionUI(*this, std::move(phrase)));
    }
    // These rows are also written into the sentence, but without a save, so that merely showing a
    // card does not create an undo step.
    if (conditions->Count() == 0)
        AddCondition();
    if (actions->Count() == 0)
        AddAction();
    emit changed();
}

ZConditionUI& ZEventSentenceUI::Condition(int index) const {
    return static_cast<ZConditionUI&>(Row(*conditions, index));
}

ZActionUI& ZEventSentenceUI::Action(int index) const {
    return static_cast<ZActionUI&>(Row(*actions, index));
}

void ZEventSentenceUI::AddCondition() {
    const auto phrase = std::make_shared<ZEventBlockPhrase>(EventType::Condition);
    // Decided before the row is appended, as the count would be above 0 afterwards even for the
    // first condition.
    const auto op = conditions->Count() > 0 ? std::make_shared<ZEventBlockLogicalOp>() : nullptr;
    AppendRow(*conditions, new ZConditionUI(*this, phrase, op));
    // Phrase first and operator second, the order that Init reads back.
    eventSentence->AddCondition(phrase);
    if (op) {
        eventSentence->AddCondition(op);
        ZEventManagerUI::SaveState();
    }
}

void ZEventSentenceUI::AddAction() {
    const auto phrase = std::make_shared<ZEventBlockPhrase>(EventType::Action);
    AppendRow(*actions, new ZActionUI(*this, phrase));
    eventSentence->AddAction(phrase);
}

void ZEventSentenceUI::RemoveCondition(ZConditionUI& condition) {
    if (conditions->Count() < 2)
        return ResetRow(condition);
    eventSentence->RemoveCondition(condition.phrase.get());
    condition.DropOperator();
    RemoveRow(*conditions, condition);
    // The row that is now first has nothing before it to be joined to. Removing A from A, B, And
    // leaves B, And, and this takes the And away too.
    Condition(0).DropOperator();
    ZEventManagerUI::SaveState();
}

void ZEventSentenceUI::RemoveAction(ZActionUI& action) {
    if (actions->Count() < 2)
        return ResetRow(action);
    eventSentence->RemoveAction(action.phrase.get());
    RemoveRow(*actions, action);
    ZEventManagerUI::SaveState();
}

void ZEventSentenceUI::SwitchChipsOff() {
    for (const ObjectList* rows : {conditions, actions}) {
        for (int i = 0; i < rows->Count(); ++i)
            Row(*rows, i).SwitchChipsOff();
    }
}

void ZEventSentenceUI::UpdateName(const QString& name) {
    eventSentence->name = name.toStdString();
    // Only marks the change. FinishName saves it once, rather than at each update of the text.
    renamed = true;
    emit changed();
}

void ZEventSentenceUI::FinishName() {
    if (std::exchange(renamed, false))
        ZEventManagerUI::SaveState();
}

void ZEventSentenceUI::SetHidden(bool hidden) {
    if (hidden)
        SwitchChipsOff();
    eventSentence->isHidden = hidden;
    emit changed();
    // The panel's AllHidden depends on this card, so its listeners must hear of the change as
    // well.
    emit ZEventManagerUI::I().changed();
}

void ZEventSentenceUI::HideSentence() {
    SetHidden(!IsHidden());
    ZEventManagerUI::SaveState();
}

void ZEventSentenceUI::DuplicateEvent() {
    ZEventManagerUI::I().DuplicateEvent(*eventSentence);
    ZEventManagerUI::SaveState();
}

void ZEventSentenceUI::RemoveSelf() {
    // Puts the picker away before the question appears.
    ZEventManagerUI::I().DropPicker();
    ZDeleteDialog::I().Ask(*this);
}

void ZEventSentenceUI::ConfirmRemove() {
    // The model goes first, because Remove saves the state. The card itself is deleted only at the
    // end of the frame, so this method can run to its end.
    ZEventManager::GetInstance()->RemoveEventSentence(eventSentence.get());
    ZEventManagerUI::I().Remove(*this);
    AudioManager::I().PlaySound(UiSound::SentenceRemoved);
}

} // namespace zavvo
