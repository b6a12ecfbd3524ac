/*
 * Handles the prompt's two answers: leave at once, or save and leave only if that succeeds.
 */
#include "editor/project/SavePrompt.h"

#include "editor/project/SettingsManagerUI.h"

namespace zavvo {

void SavePrompt::OnButtonSaveClick() {
    if (saving || IsLeaving())
        return;
    SetSaving(true);
    SettingsManagerUI::I().OnSave([self = Handle<SavePrompt>(this)](bool saved) {
        // Disabling the window clears `saving`, so a late answer no longer leaves the project.
        if (!self || !self->saving)
            return;
        // Cleared first, because OnButtonNoSaveClick does nothing while a save is running.
        self->SetSaving(false);
        if (saved)
            self->OnButtonNoSaveClick();
    });
}

void SavePrompt::OnButtonNoSaveClick() {
    if (saving || IsLeaving())
        return;
    GoOn();
    ClosePanels();
}

void SavePrompt::SetSaving(bool value) {
    saving = value;
    emit changed();
}

} // namespace zavvo
