#include "editor/EditorScene.h"

#include "editor/events/EventEditorPanel.h"
#include "editor/globals/GlobalInspectorManager.h"
#include "editor/inspector/InspectorManager.h"
#include "editor/project/SettingsManagerUI.h"
#include "editor/stage/Stage.h"
#include "hardware/board/Board.h"
#include "ui/dialogs/SharedDialogs.h"

namespace zavvo {

// A panel adds itself here, and answers the stage's calls in EditorPanels.cpp. Its face sits in an `EditorSidePanel`
// or an `EditorFullPanel`, at `Tier::Windows`.
void BuildEditorScene() {
    AddSharedDialogs();
    AddStage();
    AddBoardPanels();
    SettingsManagerUI::AddToScene();
    EventEditorPanel::AddToScene();
    InspectorManager::Add();
    GlobalInspectorManager::Add();
}

} // namespace zavvo
