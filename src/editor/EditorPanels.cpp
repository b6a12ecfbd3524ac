#include "editor/EditorPanels.h"

#include "editor/events/ZEventManagerUI.h"

namespace zavvo::EditorPanels {

void ShowInspector(ZSceneObject&) {}

void HideInspector() {}

void RefreshAfterDrop(DropPort::Kind, ZSceneObject&) {}

void ToggleGlobalInspector() {}

void HideGlobalInspector() {}

void ShowEventEditor() {
    ZEventManagerUI::I().Show(true);
}

bool IsEventEditorOpen() {
    return ZEventManagerUI::Inited() && ZEventManagerUI::I().IsActive();
}

void SetEventEditorOpen(bool open) {
    if (ZEventManagerUI::Inited())
        open ? ZEventManagerUI::I().Show() : ZEventManagerUI::I().Close();
}

void ShowSettings() {}

void CloseSettings() {}

bool IsProjectSaved() {
    return false;
}

void SaveProject() {}

void ShowHome() {}

void SetBoardPanelOnTop(bool) {}

} // namespace zavvo::EditorPanels
