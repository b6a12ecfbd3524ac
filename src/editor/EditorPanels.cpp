/*
 * Forwards each call to the panel that answers it, so that callers need none of the panels' own
 * headers. Calls that may be ignored while a panel does not exist test Inited() first; the rest go
 * straight to I() and count on the panel.
 */
#include "editor/EditorPanels.h"

#include "editor/events/EventEditorPanel.h"
#include "editor/globals/GlobalInspectorManager.h"
#include "editor/inspector/InspectorManager.h"
#include "editor/project/SettingsManagerUI.h"
#include "hardware/board/ArduinoConnectionManager.h"

namespace zavvo::EditorPanels {

void ShowInspector(ZSceneObject& object) {
    InspectorManager::I().ShowInspector(object);
}

void HideInspector() {
    if (InspectorManager::Inited())
        InspectorManager::I().HideInspector();
}

void RefreshAfterDrop(DropPort::Kind kind, ZSceneObject& object) {
    InspectorManager::I().RefreshAfterDrop(kind, object);
}

// Keeps no state here: whether a second call closes the panel is decided inside ShowInspector.
void ToggleGlobalInspector() {
    GlobalInspectorManager::I().ShowInspector();
}

void HideGlobalInspector() {
    if (GlobalInspectorManager::Inited())
        GlobalInspectorManager::I().HideInspector();
}

void ShowEventEditor() {
    EventEditorPanel::I().Show(true);
}

// A panel that does not exist counts as closed.
bool IsEventEditorOpen() {
    return EventEditorPanel::Inited() && EventEditorPanel::I().IsActive();
}

// Does nothing without a panel, even when `open` is true, whereas ShowEventEditor goes to I()
// regardless.
void SetEventEditorOpen(bool open) {
    if (EventEditorPanel::Inited())
        open ? EventEditorPanel::I().Show() : EventEditorPanel::I().Close();
}

void ShowSettings() {
    SettingsManagerUI::I().Show();
}

void CloseSettings() {
    if (SettingsManagerUI::Inited())
        SettingsManagerUI::I().Close();
}

bool IsProjectSaved() {
    return SettingsManagerUI::I().IsSaved();
}

QString ProjectName() {
    return SettingsManagerUI::I().Name();
}

// Without the panel, the header keeps the name and description it came with.
void NameProject(ApiDataZavvoHeader& header) {
    if (SettingsManagerUI::Inited())
        SettingsManagerUI::I().NameProject(header);
}

void SaveProject() {
    SettingsManagerUI::I().OnSaveClick();
}

void ShowHome() {
    SettingsManagerUI::I().ShowHome();
}

void SetBoardPanelOnTop(bool onTop) {
    if (ArduinoConnectionManager::Inited())
        onTop ? ArduinoConnectionManager::I().MoveOnTop() : ArduinoConnectionManager::I().MoveToBack();
}

} // namespace zavvo::EditorPanels
