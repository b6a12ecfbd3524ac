#include "editor/EditorPanels.h"

namespace zavvo::EditorPanels {

void ShowInspector(ZSceneObject&) {}

void HideInspector() {}

void RefreshAfterDrop(DropPort::Kind, ZSceneObject&) {}

void ToggleGlobalInspector() {}

void HideGlobalInspector() {}

bool IsEventEditorOpen() {
    return false;
}

void SetEventEditorOpen(bool) {}

void ShowSettings() {}

void CloseSettings() {}

bool IsProjectSaved() {
    return false;
}

void SaveProject() {}

void ShowHome() {}

void SetBoardPanelOnTop(bool) {}

} // namespace zavvo::EditorPanels
