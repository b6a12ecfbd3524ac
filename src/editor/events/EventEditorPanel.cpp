/*
 * Runs the event editor: it keeps one card for each sentence in EventManager and leads the user
 * from chip to chip. A chip that goes on comes to SetCurrentBlock, which loads its offers into the
 * picker; the chosen tile or widget value comes back through UpdateBlock, which writes it, lights
 * the next chip of the row and saves an undo step. Whatever replaces the sentences goes through
 * Refresh, which closes the picker and the deletion question before the cards change hands. Cards
 * that are dropped stay alive until the end of the frame.
 */
#include "editor/events/EventEditorPanel.h"

#include "editor/EditorPanels.h"
#include "editor/events/DeleteDialog.h"
#include "editor/events/DialogboxPanel.h"
#include "editor/events/PhraseUI.h"
#include "editor/stage/EditorController.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/events/EventManager.h"
#include "services/api/AnalyticsProxy.h"
#include "services/audio/AudioManager.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowManager.h"

#include <QRegularExpression>

namespace zavvo {
namespace {

void Play(UiSound sound) {
    AudioManager::I().PlaySound(sound);
}

EventManager& Model() {
    return EventManager::I();
}

/// "Jump" and "Jump-c1" both give the first free one of "Jump-c1", "Jump-c2" and so on.
std::string NameOfCopy(const std::string& name) {
    // The pattern takes digits and hyphens up to the end, so "Jump-c1-2" also gives the stem
    // "Jump", while "Jump-cat" stays whole.
    static const QRegularExpression Suffix(R"(-c[\d-]+$)");
    const std::string stem = QString::fromStdString(name).remove(Suffix).toStdString();
    for (int number = 1;; ++number) {
        if (std::string candidate = fmt::format("{}-c{}", stem, number); !Model().GetSentenceByName(candidate))
            return candidate;
    }
}

} // namespace

void EventEditorPanel::AddToScene() {
    EventEditorPanel& panel = AddPanel<EventEditorPanel>(Tier::Windows);
    panel.picker = &AddWindow<DialogboxPanel>(DialogboxPanel::Window, Tier::Windows, WindowClips::Slide(0, -80));
    AddWindow<DeleteDialog>(DeleteDialog::Window, Tier::Dialogs, WindowClips::Fade());
}

void EventEditorPanel::Show(bool show) {
    show ? Show() : Close();
    // Read before AddEvent, which makes the list non-empty.
    const bool firstOfAll = show && Model().Events().empty();
    if (firstOfAll) {
        AddEvent();
        firstSentence = Model().Events().back();
    } else if (!show) {
        DropUntouchedFirstSentence();
    }
    Play(UiSound::Tap);
    // The sentence made for an empty project is no undo step, since closing the panel may take it
    // away again.
    if (!firstOfAll)
        SaveState();
    AnalyticsProxy::EventManagerClose();
}

void EventEditorPanel::DropUntouchedFirstSentence() {
    // The exchange makes this a single test for each such sentence, and lock gives null if the
    // sentence has gone in the meantime, in which case nothing is removed.
    const std::shared_ptr<EventSentence> first = std::exchange(firstSentence, {}).lock();
    const EventSentences& events = Model().Events();
    // A second sentence or a second row counts as the user's work and keeps the sentence. One
    // block on each side is what a new card starts with.
    if (!first || events.size() != 1 || events.front() != first || first->conditions.size() != 1 ||
        first->actions.size() != 1)
        return;
    const bool written = first->AnyPhrase([](const EventBlockPhrase& phrase) {
        return phrase.subscribedObject || phrase.HasClassTarget() || !phrase.methodName.Text().empty();
    });
    if (!written)
        Model().RemoveEventSentence(first.get());
}

void EventEditorPanel::Show() {
    if (!IsActive()) {
        Play(UiSound::PanelOpens);
        AnalyticsProxy::EventManagerOpen();
    }
    EditorController::I().SetSelectedObject(nullptr, false);
    EditorPanels::HideGlobalInspector();
    EditorPanels::HideInspector();
    Refresh(false);
    GetNode().SetActive(true);
    GetNode().GetComponent<Panel>()->Raise();
    StartTask(SwitchStageOff());
}

void EventEditorPanel::Close() {
    EditorController::I().ActivateEditor(true);
    DeleteDialog::I().Close(true);
    DropPicker();
    GetNode().SetActive(false);
}

Task EventEditorPanel::SwitchStageOff() {
    co_await Wait::Seconds(3);
    EditorController::I().ActivateEditor(false);
}

QObject* EventEditorPanel::EditorManager() const {
    return EditorController::Instance();
}

void EventEditorPanel::Refresh(bool scrollToBottom) {
    // The question and the picker point to a card and its chips, so both close before
    // RestoreEvents gives the cards other sentences and drops their rows.
    DeleteDialog::I().Close(true);
    DropPicker();
    RestoreEvents();
    if (scrollToBottom)
        StartTask(ScrollToBottom());
}

void EventEditorPanel::RestoreEvents() {
    // The cards that exist take the new sentences, so that the list stays where it was scrolled to after an undo.
    const EventSentences& events = Model().Events();
    const int count = static_cast<int>(events.size());
    // Surplus cards go from the end, so the others keep their places. With five cards and three
    // sentences, cards 4 and 3 go, and cards 0 to 2 take the sentences in order.
    while (sentences->Count() > count)
        DropCard(Card(sentences->Count() - 1));
    for (int i = 0; i < count; ++i) {
        if (i < sentences->Count())
            Card(i).Init(events[i]);
        else
            sentences->Append(*new EventSentenceUI(events[i], this));
    }
    emit changed();
}

Task EventEditorPanel::ScrollToBottom() {
    co_await Wait::PhysicsStep();
    emit scrollToBottomRequested();
}

EventSentenceUI& EventEditorPanel::Card(int index) const {
    // The cast relies on this class appending nothing but EventSentenceUI objects to the list.
    return static_cast<EventSentenceUI&>(*sentences->Items().at(index));
}

void EventEditorPanel::AddNewEventClick() {
    Play(UiSound::SentenceAdded);
    AddEvent();
    StartTask(ScrollToBottom());
}

void EventEditorPanel::AddEvent() {
    const auto sentence = std::make_shared<EventSentence>();
    Model().AddNewEventSentence(sentence);
    // The number is read after the sentence has joined the list, so the sentence counts itself:
    // the first one gets 1, not 0.
    sentence->name = Localized("lbl_event_num").replace("{0}", QString::number(Model().Events().size())).toStdString();
    sentences->Append(*new EventSentenceUI(sentence, this));
    emit changed();
}

void EventEditorPanel::DuplicateEvent(const EventSentence& eventSentence) {
    const std::shared_ptr<EventSentence> copy = eventSentence.Copy();
    copy->name = NameOfCopy(eventSentence.name);
    // The copy starts open and active, even when the original is collapsed or switched off.
    copy->isHidden = false;
    copy->IsActive = true;
    Model().AddNewEventSentence(copy);
    Refresh(true);
}

void EventEditorPanel::Remove(EventSentenceUI& sentence) {
    SaveState();
    DropCard(sentence);
    emit changed();
}

void EventEditorPanel::DropCard(EventSentenceUI& card) {
    // The chips are switched off while the card is still in the list, so that none of them stays
    // lit in a card that is about to go.
    card.SwitchChipsOff();
    sentences->Remove(card);
    Discard(card);
}

bool EventEditorPanel::AllHidden() const {
    // all_of is true for an empty list, so without the count a page with no cards would pass for
    // collapsed.
    return sentences->Count() > 0 && std::ranges::all_of(sentences->Items(), [](const QObject* card) {
               return static_cast<const EventSentenceUI*>(card)->IsHidden();
           });
}

void EventEditorPanel::HideAll() {
    // Decided once before the loop, because each SetHidden can change the answer. With one card of
    // three open, hide is true and all three end up collapsed.
    const bool hide = !AllHidden();
    for (int i = 0; i < sentences->Count(); ++i)
        Card(i).SetHidden(hide);
    SaveState();
}

void EventEditorPanel::Undo() {
    FinishNames();
    EditorController::I().Undo();
}

void EventEditorPanel::Redo() {
    FinishNames();
    EditorController::I().Redo();
}

void EventEditorPanel::FinishNames() {
    for (int i = 0; i < sentences->Count(); ++i)
        Card(i).FinishName();
}

void EventEditorPanel::SetCurrentBlock(BlockUI& block) {
    if (!block.IsOn()) {
        // The picker does not close yet. CloseUnusedPicker looks again a frame later, so if
        // another chip has gone on by then, the open picker stays and shows that chip's offers.
        currBlock.clear();
        if (IsActive())
            StartTask(CloseUnusedPicker());
        return;
    }
    // litBlock moves to the new chip before the former one is switched off. Should that switch
    // call back into this method, it clears currBlock, which is why currBlock is set only
    // afterwards.
    if (BlockUI* former = std::exchange(litBlock, &block); former && former != &block)
        former->SetOn(false);
    currBlock = &block;
    const PhraseUI& row = block.phrase;
    picker->ShowOffers(block, OfferLists::Load(row.sentence.Sentence(), *row.phrase, block.blockType));
    OpenDialogbox();
}

Task EventEditorPanel::CloseUnusedPicker() {
    co_await Wait::NextFrame();
    if (!currBlock)
        CloseDialogbox();
}

void EventEditorPanel::UpdateBlock(const ChipValue& value, Symbol phantomBlock) {
    if (!currBlock)
        return;
    BlockUI& block = *currBlock;
    // A phantom offer opens a list below the present one. The chip keeps its value and stays
    // current, and no undo step is saved.
    if (!phantomBlock.Empty()) {
        Play(UiSound::SoftTap);
        return picker->ShowOffers(block, OfferLists::LoadBehaviors(*block.phrase.phrase, phantomBlock));
    }
    block.UpdateValue(value);
    block.Refresh();
    // After the last chip of a row there is no next one, so currBlock becomes null and the picker
    // closes.
    currBlock = block.phrase.NextBlock(block);
    if (currBlock)
        currBlock->SetOn(true);
    else
        CloseDialogbox();
    SaveState();
}

void EventEditorPanel::AddParameterItem() {
    if (currBlock)
        picker->ShowWidget(*currBlock);
}

void EventEditorPanel::OpenDialogbox() {
    windows->OpenWindow(DialogboxPanel::Window);
    SetPickerOpen(true);
    Play(UiSound::SoftTap);
}

void EventEditorPanel::CloseDialogbox() {
    // The tiles are cleared when the closing has finished, so that the sheet does not slide away
    // empty.
    const auto closed = [this] {
        SetPickerOpen(false);
        if (currBlock)
            currBlock->SetOn(false);
        picker->Clear();
    };
    windows->CloseWindow(DialogboxPanel::Window, {.onFinish = closed});
}

void EventEditorPanel::DropPicker() {
    // litBlock and not currBlock, because the last chip of a row is still lit after its choice,
    // when currBlock is null.
    if (litBlock)
        litBlock->SetOn(false);
    windows->CloseWindow(DialogboxPanel::Window, {.force = true});
    SetPickerOpen(false);
    picker->Clear();
}

void EventEditorPanel::SetPickerOpen(bool open) {
    // exchange returns the old state, so the signal goes out only on a real change.
    if (std::exchange(pickerOpen, open) != open)
        emit pickerOpenChanged();
}

void EventEditorPanel::SaveState() {
    SavedStateManager::I().SaveState();
}

void EventEditorPanel::Discard(QObject& part) {
    // If the part's parent deletes it before the frame ends, the QPointer is null and the delete
    // does nothing.
    Engine::Current().AtEndOfFrame([doomed = QPointer(&part)] { delete doomed; });
}

} // namespace zavvo
