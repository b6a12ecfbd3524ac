#pragma once

#include "editor/events/ChipValue.h"
#include "runtime/events/EventSentence.h"
#include "runtime/infra/Singletons.h"
#include "ui/stack/ObjectList.h"

#include <QPointer>

namespace zavvo {

class WindowManager;

class DialogboxPanel;
class BlockUI;
class EventSentenceUI;

/// The event editor: a page with a card for each of the project's sentences. There is no editing copy: every choice
/// goes straight into `EventManager`'s list. Its node is active while it is open.
class EventEditorPanel final : public QObject, public LocalSingletonBehaviour<EventEditorPanel> {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* sentences MEMBER sentences CONSTANT)
    Q_PROPERTY(bool allHidden READ AllHidden NOTIFY changed)
    Q_PROPERTY(bool pickerOpen MEMBER pickerOpen NOTIFY pickerOpenChanged)
    /// For undo and redo.
    Q_PROPERTY(QObject* editor READ EditorManager CONSTANT)
    Service<WindowManager> windows;

public:
    /// Adds the panel and its two windows to the editor's scene.
    static void AddToScene();

    /// What the user's buttons do: an undo step, and a first sentence for a project that has none. That sentence is no
    /// change until a chip of it is chosen, and goes again if the panel closes before.
    Q_INVOKABLE void Show(bool show);
    /// Also for a panel that is open, whose sentences have been replaced.
    void Show();
    void Close();
    bool IsActive() const { return GetNode().IsActive(); }

    // The cards.

    EventSentenceUI& Card(int index) const;
    Q_INVOKABLE void AddNewEventClick();
    void DuplicateEvent(const EventSentence& eventSentence);
    /// Once its sentence has left the project.
    void Remove(EventSentenceUI& sentence);
    bool AllHidden() const;
    /// Collapses every card, or opens them when all are collapsed.
    Q_INVOKABLE void HideAll();
    /// A name that is still being typed is a step of its own, which these keep.
    Q_INVOKABLE void Undo();
    Q_INVOKABLE void Redo();

    // The picker.

    DialogboxPanel& Picker() const { return *picker; }
    /// The chip was switched on or off.
    void SetCurrentBlock(BlockUI& block);
    /// Gives the current chip its value and moves on to the next, or opens the list under `phantomBlock`.
    void UpdateBlock(const ChipValue& value, Symbol phantomBlock = {});
    /// Swaps the current chip's list for the raw-value widget.
    void AddParameterItem();
    void CloseDialogbox();
    /// Closes the picker at once and leaves no chip on.
    void DropPicker();

    static void SaveState();
    /// Deletes a card, row or tile at the end of the frame, since one of its own operations may be running.
    static void Discard(QObject& part);

signals:
    void changed();
    void pickerOpenChanged();
    void scrollToBottomRequested();

private:
    void DoAwake() override { GetNode().SetActive(false); }

    QObject* EditorManager() const;
    void FinishNames();
    void Refresh(bool scrollToBottom);
    void RestoreEvents();
    void AddEvent();
    /// Removes the first sentence that opening gave, unless the user has written in it.
    void DropUntouchedFirstSentence();
    void DropCard(EventSentenceUI& card);
    void OpenDialogbox();
    void SetPickerOpen(bool open);

    Task SwitchStageOff();
    Task ScrollToBottom();
    Task CloseUnusedPicker();

    ObjectList* sentences = new ObjectList(this);
    Handle<DialogboxPanel> picker;
    bool pickerOpen = false;
    /// The chip that the picker is for.
    QPointer<BlockUI> currBlock;
    /// The one chip that is on. The last of a row stays on after its choice, when it is no longer current.
    QPointer<BlockUI> litBlock;
    std::weak_ptr<EventSentence> firstSentence;
};

} // namespace zavvo
