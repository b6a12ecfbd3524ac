/*
 * Shows one sentence as rows of chips and edits it in place. The sentence's conditions are a flat
 * list in which a phrase may be followed by a logical operator; MakeRows joins such a pair into
 * one row, whereas an action row has a phrase alone. Adding or removing a row changes both the row
 * list and the sentence, so the two must be kept in step, and the rows have to exist before the
 * sentence grows. Deleting the whole sentence goes by way of DeleteDialog, which calls back into
 * ConfirmRemove.
 */
#include "editor/events/EventSentenceUI.h"

#include "editor/events/DeleteDialog.h"
#include "editor/events/EventEditorPanel.h"
#include "editor/events/PhraseUI.h"
#include "runtime/events/EventManager.h"
#include "services/audio/AudioManager.h"

namespace zavvo {
namespace {

using EventType = EventBlockPhrase::EventType;

PhraseUI& Row(const ObjectList& rows, int index) {
    return static_cast<PhraseUI&>(*rows.Items().at(index));
}

void AppendRow(ObjectList& rows, PhraseUI* row) {
    // Asked before the append, while a count of zero still means that this row will be the first.
    row->SetFirst(rows.Count() == 0);
    rows.Append(*row);
}

void RemoveRow(ObjectList& rows, PhraseUI& row) {
    row.SwitchChipsOff();
    rows.Remove(row);
    EventEditorPanel::Discard(row);
    // The removed row may have been the first, so the row that now leads is marked again.
    if (rows.Count() > 0)
        Row(rows, 0).SetFirst(true);
}

void ResetRow(PhraseUI& row) {
    row.Reset();
    EventEditorPanel::SaveState();
}

} // namespace

EventSentenceUI::EventSentenceUI(std::shared_ptr<EventSentence> sentence, QObject* parent) : QObject(parent) {
    Init(std::move(sentence));
}

void EventSentenceUI::Init(std::shared_ptr<EventSentence> sentence) {
    for (ObjectList* rows : {conditions, actions}) {
        while (rows->Count() > 0)
            RemoveRow(*rows, Row(*rows, rows->Count() - 1));
    }
    // A card whose rows have been asked for may be on the screen, and shows the new ones at once.
    const bool shown = std::exchange(rowsMade, false);
    eventSentence = std::move(sentence);
    const auto hasPhrase = [](const EventBlocks& blocks) {
        return std::ranges::any_of(blocks, [](const auto& block) { return block->AsPhrase() != nullptr; });
    };
    // An operator alone makes no row, so a phrase is looked for and not just a block. The empty
    // phrase goes into the sentence itself, without an undo step, and gives both lists the one row
    // that they need at least.
    if (!hasPhrase(eventSentence->conditions))
        eventSentence->AddCondition(std::make_shared<EventBlockPhrase>(EventType::Condition));
    if (!hasPhrase(eventSentence->actions))
        eventSentence->AddAction(std::make_shared<EventBlockPhrase>(EventType::Action));
    if (shown)
        MakeRows();
    emit changed();
}

void EventSentenceUI::MakeRows() {
    if (std::exchange(rowsMade, true))
        return;
    const EventBlocks& blocks = eventSentence->conditions;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (auto phrase = std::dynamic_pointer_cast<EventBlockPhrase>(blocks[i])) {
            // The operator stands right after the phrase that it joins to the conditions before
            // it. For the blocks A, B, operator, the row of A gets null, because B is no operator,
            // and the row of B gets the operator. The last block has no successor and gets null
            // too.
            auto op = std::dynamic_pointer_cast<EventBlockLogicalOp>(i + 1 < blocks.size() ? blocks[i + 1] : nullptr);
            AppendRow(*conditions, new ConditionUI(*this, std::move(phrase), std::move(op)));
        }
    }
    for (const auto& block : eventSentence->actions) {
        if (auto phrase = std::dynamic_pointer_cast<EventBlockPhrase>(block))
            AppendRow(*actions, new ActionUI(*this, std::move(phrase)));
    }
}

ObjectList* EventSentenceUI::Conditions() {
    MakeRows();
    return conditions;
}

ObjectList* EventSentenceUI::Actions() {
    MakeRows();
    return actions;
}

ConditionUI& EventSentenceUI::Condition(int index) {
    MakeRows();
    return static_cast<ConditionUI&>(Row(*conditions, index));
}

ActionUI& EventSentenceUI::Action(int index) {
    MakeRows();
    return static_cast<ActionUI&>(Row(*actions, index));
}

void EventSentenceUI::AddCondition() {
    // Must come before the sentence gets the new phrase, or MakeRows would find it there and make
    // a second row for it.
    MakeRows();
    const auto phrase = std::make_shared<EventBlockPhrase>(EventType::Condition);
    // The first condition has nothing before it to be joined to, so it gets no operator.
    const auto op = conditions->Count() > 0 ? std::make_shared<EventBlockLogicalOp>() : nullptr;
    AppendRow(*conditions, new ConditionUI(*this, phrase, op));
    eventSentence->AddCondition(phrase);
    if (op) {
        eventSentence->AddCondition(op);
        EventEditorPanel::SaveState();
    }
}

void EventSentenceUI::AddAction() {
    // As in AddCondition, the present rows are made first, so that the new action does not appear
    // twice.
    MakeRows();
    const auto phrase = std::make_shared<EventBlockPhrase>(EventType::Action);
    AppendRow(*actions, new ActionUI(*this, phrase));
    eventSentence->AddAction(phrase);
}

void EventSentenceUI::RemoveCondition(ConditionUI& condition) {
    // The last row is emptied rather than removed, so the card still has a condition to fill in.
    if (conditions->Count() < 2)
        return ResetRow(condition);
    eventSentence->RemoveCondition(condition.phrase.get());
    // The operator belongs to this row and leaves the sentence with it.
    condition.DropOperator();
    RemoveRow(*conditions, condition);
    // If the first row went, the second now leads and still has its operator. Removing A from A,
    // B, operator leaves B alone. At least one row is left here, because there were two or more.
    Condition(0).DropOperator();
    EventEditorPanel::SaveState();
}

void EventSentenceUI::RemoveAction(ActionUI& action) {
    if (actions->Count() < 2)
        return ResetRow(action);
    eventSentence->RemoveAction(action.phrase.get());
    RemoveRow(*actions, action);
    EventEditorPanel::SaveState();
}

void EventSentenceUI::SwitchChipsOff() {
    for (const ObjectList* rows : {conditions, actions}) {
        for (int i = 0; i < rows->Count(); ++i)
            Row(*rows, i).SwitchChipsOff();
    }
}

void EventSentenceUI::UpdateName(const QString& name) {
    eventSentence->name = name.toStdString();
    renamed = true;
    emit changed();
}

void EventSentenceUI::FinishName() {
    // Undo and Redo call this for each card, so a card whose name was not touched must save
    // nothing.
    if (std::exchange(renamed, false))
        EventEditorPanel::SaveState();
}

void EventSentenceUI::SetHidden(bool hidden) {
    if (hidden)
        SwitchChipsOff();
    eventSentence->isHidden = hidden;
    emit changed();
    // The panel's allHidden is worked out from the cards, so its readers must be told as well.
    emit EventEditorPanel::I().changed();
}

void EventSentenceUI::HideSentence() {
    SetHidden(!IsHidden());
    EventEditorPanel::SaveState();
}

void EventSentenceUI::DuplicateEvent() {
    EventEditorPanel::I().DuplicateEvent(*eventSentence);
    EventEditorPanel::SaveState();
}

void EventSentenceUI::RemoveSelf() {
    // No chip should stay lit, with its picker open, while the question is asked.
    EventEditorPanel::I().DropPicker();
    DeleteDialog::I().Ask(*this);
}

void EventSentenceUI::ConfirmRemove() {
    // The card shares ownership of the sentence, so Name and IsHidden can still read it after it
    // has left the list, until the card itself is deleted.
    EventManager::I().RemoveEventSentence(eventSentence.get());
    EventEditorPanel::I().Remove(*this);
    audio->PlaySound(UiSound::SentenceRemoved);
}

} // namespace zavvo
