/*
 * Runs the event panel: a list of cards that mirrors the model's sentences, and one picker shared
 * by all chips. A chip that is switched on arrives in SetCurrentBlock, which fills the picker; the
 * choice comes back through UpdateBlock, is written to the phrase and lights the next chip.
 * currBlock is the chip that a choice goes to, while litBlock is the last one switched on and may
 * outlive it. Changes to the model are followed by SaveState, in some cases by the caller.
 */
#include "editor/events/ZEventManagerUI.h"

#include "editor/EditorPanels.h"
#include "editor/events/DialogboxPanel.h"
#include "editor/events/PhraseUI.h"
#include "editor/events/ZDeleteDialog.h"
#include "editor/stage/ZEditorManager.h"
#include "runtime/document/ZSavedStateManager.h"
#include "runtime/events/ZEventManager.h"
#include "services/api/AnalyticsProxy.h"
#include "services/audio/AudioManager.h"
#include "ui/localization/Localization.h"
#include "ui/windows/QVL_WindowManager.h"

#include <QRegularExpression>

namespace zavvo {
namespace {

void Play(UiSound sound) {
    AudioManager::I().PlaySound(sound);
}

ZEventManager& Model() {
    return *ZEventManager::GetInstance();
}

/// "Jump" and "Jump-c1" both give the first free one of "Jump-c1", "Jump-c2" and so on.
std::string NameOfCopy(const std::string& name) {
    // Digits and hyphens may follow the "c", so "Jump-c1-2" also goes back to "Jump".
    static const QRegularExpression suffix(R"(-c[\d-]+$)");
    const std::string stem = QString::fromStdString(name).remove(suffix).toStdString();
    for (int number = 1;; ++number) {
        if (std::string candidate = fmt::format("{}-c{}", stem, number); !Model().GetSentenceByName(candidate))
            return candidate;
    }
}

} // namespace

void ZEventManagerUI::AddToScene() {
    ZEventManagerUI& panel = AddPanel<ZEventManagerUI>(Tier::Windows);
    // Most picker calls use this pointer unchecked, so the panel must be set up here before it is
    // used.
    panel.picker = &AddWindow<DialogboxPanel>(DialogboxPanel::Window, Tier::Windows, WindowClips::Slide(0, -80));
    AddWindow<ZDeleteDialog>(ZDeleteDialog::Window, Tier::Dialogs, WindowClips::Fade());
}

void ZEventManagerUI::Show(bool show) {
    show ? Show() : Close();
    // An empty model gets a starter sentence. It is not saved on opening, and closing drops it
    // again if nothing was done with it.
    const bool firstOfAll = show && Model().Events().empty();
    if (firstOfAll) {
        AddEvent();
        firstSentence = Model().Events().back();
    } else if (!show) {
        DropUntouchedFirstSentence();
    }
    Play(UiSound::Tap);
    if (!firstOfAll)
        SaveState();
    AnalyticsProxy::EventManagerClose();
}

void ZEventManagerUI::DropUntouchedFirstSentence() {
    // Forgotten whatever the outcome, so that a later closing does not judge the same sentence
    // again.
    const std::shared_ptr<ZEventSentence> first = std::exchange(firstSentence, {}).lock();
    const ZEventSentences& events = Model().Events();
    // A fresh card gives its sentence one condition and one action. More rows, or a second
    // sentence, mean that the user has begun to work.
    if (!first || events.size() != 1 || events.front() != first || first->conditions.size() != 1 ||
        first->actions.size() != 1)
        return;
    const bool written = first->AnyPhrase([](const ZEventBlockPhrase& phrase) {
        return phrase.subscribedObject || phrase.HasClassTarget() || !phrase.methodName.Text().empty();
    });
    if (!written)
        Model().RemoveEventSentence(first.get());
}

void ZEventManagerUI::Show() {
    if (!IsActive()) {
        Play(UiSound::PanelOpens);
        AnalyticsProxy::EventManagerOpen();
    }
    ZEditorManager::GetInstance()->SetSelectedObject(nullptr, false);
    EditorPanels::HideGlobalInspector();
    EditorPanels::HideInspector();
    Refresh(false);
    GetNode().SetActive(true);
    GetNode().GetComponent<Panel>()->Raise();
    StartTask(SwitchStageOff());
}

void ZEventManagerUI::Close() {
    ZEditorManager::GetInstance()->ActivateEditor(true);
    ZDeleteDialog::I().Close(true);
    DropPicker();
    GetNode().SetActive(false);
}

Task ZEventManagerUI::SwitchStageOff() {
    co_await Wait::Seconds(3);
    ZEditorManager::GetInstance()->ActivateEditor(false);
}

QObject* ZEventManagerUI::EditorManager() const {
    return ZEditorManager::GetInstance();
}

void ZEventManagerUI::Refresh(bool scrollToBottom) {
    // The dialog and the picker point at a card and a chip that are about to be refilled or
    // dropped, so both close first.
    ZDeleteDialog::I().Close(true);
    DropPicker();
    RestoreEvents();
    if (scrollToBottom)
        StartTask(ScrollToBottom());
}

void ZEventManagerUI::RestoreEvents() {
    // The cards that exist take the new sentences, so that the list stays where it was scrolled to after an undo.
    const ZEventSentences& events = Model().Events();
    const int count = static_cast<int>(events.size());
    while (sentences->Count() > count)
        DropCard(Card(sentences->Count() - 1));
    // With 3 cards and 5 sentences, the three cards are refilled and two new ones appended.
    for (int i = 0; i < count; ++i) {
        if (i < sentences->Count())
            Card(i).Init(events[i]);
        else
            sentences->Append(*new ZEventSentenceUI(events[i], this));
    }
    emit changed();
}

Task ZEventManagerUI::ScrollToBottom() {
    co_await Wait::PhysicsStep();
    emit scrollToBottomRequested();
}

ZEventSentenceUI& ZEventManagerUI::Card(int index) const {
    return static_cast<ZEventSentenceUI&>(*sentences->Items().at(index));
}

void ZEventManagerUI::AddNewEvent_Click() {
    Play(UiSound::SentenceAdded);
    AddEvent();
    StartTask(ScrollToBottom());
}

void ZEventManagerUI::AddEvent() {
    const auto sentence = std::make_shared<ZEventSentence>();
    Model().AddNewEventSentence(sentence);
    // The sentence is already in the model and counts itself: after two others it is number 3.
    sentence->name = Localized("lbl_event_num").replace("{0}", QString::number(Model().Events().size())).toStdString();
    sentences->Append(*new ZEventSentenceUI(sentence, this));
    emit changed();
}

void ZEventManagerUI::DuplicateEvent(const ZEventSentence& eventSentence) {
    const std::shared_ptr<ZEventSentence> copy = eventSentence.Copy();
    copy->name = NameOfCopy(eventSentence.name);
    // The copy starts unfolded and active, whatever the state of its source. The caller saves.
    copy->isHidden = false;
    copy->IsActive = true;
    Model().AddNewEventSentence(copy);
    Refresh(true);
}

void ZEventManagerUI::Remove(ZEventSentenceUI& sentence) {
    // The card has already taken its sentence out of the model, so this state is the one without
    // it.
    SaveState();
    DropCard(sentence);
    emit changed();
}

void ZEventManagerUI::DropCard(ZEventSentenceUI& card) {
    // Switched off while the card still exists, so that the picker does not stay open for a chip
    // that is gone.
    card.SwitchChipsOff();
    sentences->Remove(card);
    Discard(card);
}

bool ZEventManagerUI::AllHidden() const {
    return sentences->Count() > 0 && std::ranges::all_of(sentences->Items(), [](const QObject* card) {
               return static_cast<const ZEventSentenceUI*>(card)->IsHidden();
           });
}

void ZEventManagerUI::HideAll() {
    // One unfolded card among three is enough to fold them all; the next click unfolds all three.
    // SetHidden does not save, so a single SaveState covers the lot.
    const bool hide = !AllHidden();
    for (int i = 0; i < sentences->Count(); ++i)
        Card(i).SetHidden(hide);
    SaveState();
}

void ZEventManagerUI::Undo() {
    // A name still waiting to be saved becomes a state of its own before the step back is taken.
    FinishNames();
    ZEditorManager::GetInstance()->Undo();
}

void ZEventManagerUI::Redo() {
    FinishNames();
    ZEditorManager::GetInstance()->Redo();
}

void ZEventManagerUI::FinishNames() {
    for (int i = 0; i < sentences->Count(); ++i)
        Card(i).FinishName();
}

void ZEventManagerUI::SetCurrentBlock(ZBlockUI& block) {
    if (!block.IsOn()) {
        currBlock.clear();
        if (IsActive())
            StartTask(CloseUnusedPicker());
        return;
    }
    // Switching the former chip off comes back into this method and clears currBlock, which is why
    // currBlock is set only afterwards.
    if (ZBlockUI* former = std::exchange(litBlock, &block); former && former != &block)
        former->SetOn(false);
    currBlock = &block;
    const PhraseUI& row = block.phrase;
    picker->ShowOffers(block, OfferLists::Load(row.sentence.Sentence(), *row.phrase, block.blockType));
    OpenDialogbox();
}

Task ZEventManagerUI::CloseUnusedPicker() {
    co_await Wait::NextFrame();
    if (!currBlock)
        CloseDialogbox();
}

void ZEventManagerUI::UpdateBlock(const ChipValue& value, Symbol phantomBlock) {
    if (!currBlock)
        return;
    ZBlockUI& block = *currBlock;
    // A phantom only swaps the list. The phrase stays as it is and the same chip stays current.
    if (!phantomBlock.Empty()) {
        Play(UiSound::SoftTap);
        return picker->ShowOffers(block, OfferLists::LoadBehaviors(*block.phrase.phrase, phantomBlock));
    }
    block.UpdateValue(value);
    block.Refresh();
    // Also empties the later chips, so the save below holds the new value without leftovers.
    // Lighting the next chip switches this one off through SetCurrentBlock.
    currBlock = block.phrase.NextBlock(block);
    if (currBlock)
        currBlock->SetOn(true);
    else
        CloseDialogbox();
    SaveState();
}

void ZEventManagerUI::AddParameterItem() {
    if (currBlock)
        picker->ShowWidget(*currBlock);
}

void ZEventManagerUI::OpenDialogbox() {
    QVL_WindowManager::I().OpenWindow(DialogboxPanel::Window);
    SetPickerOpen(true);
    Play(UiSound::SoftTap);
}

void ZEventManagerUI::CloseDialogbox() {
    // Runs when the window has finished closing, so the list is not emptied while it can still be
    // seen.
    const auto closed = [this] {
        SetPickerOpen(false);
        if (currBlock)
            currBlock->SetOn(false);
        picker->Clear();
    };
    QVL_WindowManager::I().CloseWindow(DialogboxPanel::Window, {.onFinish = closed});
}

void ZEventManagerUI::DropPicker() {
    // Goes by litBlock, since currBlock may already be null. Unlike CloseDialogbox, this does
    // everything at once, for callers that go on to change or remove the cards.
    if (litBlock)
        litBlock->SetOn(false);
    QVL_WindowManager::I().CloseWindow(DialogboxPanel::Window, {.force = true});
    SetPickerOpen(false);
    picker->Clear();
}

void ZEventManagerUI::SetPickerOpen(bool open) {
    if (std::exchange(pickerOpen, open) != open)
        emit pickerOpenChanged();
}

void ZEventManagerUI::SaveState() {
    ZSavedStateManager::GetInstance()->SaveState();
}

void ZEventManagerUI::Discard(QObject& part) {
    // Deletion waits because the part may still be running the method that led here, as a row does
    // in RemovePhrase. If its parent deletes it sooner, the pointer is null and the delete does
    // nothing.
    Engine::Current().AtEndOfFrame([doomed = QPointer(&part)] { delete doomed; });
}

} // namespace zavvo
