/*
 * Ties each scene name to a function that fills that scene with its panels and windows.
 * RegisterScenes only hands these functions to Scenes and runs none of them itself. The builders
 * share two helpers, one for the common windows and one for the options, so a window added to a
 * helper appears in each scene whose builder calls it.
 */
#include "app/AppScenes.h"

#include "editor/EditorScene.h"
#include "engine/scene/Scenes.h"
#include "hardware/board/Board.h"
#include "runtime/scene/GameScene.h"
#include "screens/account/AccountWindows.h"
#include "screens/feed/CommunitySceneManager.h"
#include "screens/feed/DiscoverySceneManager.h"
#include "screens/feed/ZavvoActionPanel.h"
#include "screens/library/LibraryPanel.h"
#include "ui/dialogs/HandlePanel.h"
#include "ui/dialogs/SharedDialogs.h"
#include "ui/localization/LocalizationPanel.h"
#include "ui/options/Help.h"
#include "ui/options/OptionsPanel.h"
#include "ui/player/LoadingManager.h"
#include "ui/startup/StartLoader.h"
#include "ui/utilities/ScreenModeSwitcher.h"
#include "ui/utilities/WindowResizeListener.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

/// What every scene but the first has.
void AddCommonWindows() {
    WindowResizeListener::Init();
    // Landscape is forced in the editor alone. The active name must already be that of the scene
    // being built, or the switcher gets the wrong setting.
    const bool editor = Scenes::I().ActiveName() == SceneNames::Editor;
    Node::Create("Screen").AddComponent<ScreenModeSwitcher>().forceLandscape = editor;
    AddAccountWindows();
    AddWindow<HandlePanel>("HandlePanel");
}

void AddOptions() {
    AddWindow<OptionsPanel>("OptionsPanel");
    AddWindow<LocalizationPanel>("LocalizationPanel");
}

void BuildStartScene() {
    AddPanel<StartLoader>();
}

// The two feeds differ only in this last panel, so a change here reaches both the community and
// the discovery scene.
template <class Feed> void BuildFeedScene() {
    AddSharedDialogs();
    AddCommonWindows();
    AddOptions();
    AddPanel<HelpDiscovery>(Tier::Dialogs);
    AddPanel<Feed>();
}

void BuildWorkshopScene() {
    AddPanel<Help>(Tier::Dialogs);
    BuildEditorScene();
    LibraryPanel::Add();
    AddCommonWindows();
    AddOptions();
}

// Does not call AddOptions, unlike the feeds and the editor.
void BuildPlayerScene() {
    BuildGameScene();
    AddSharedDialogs();
    AddCommonWindows();
    AddPanel<LoadingManager>();
    AddBoardPanels();
    ZavvoActionPanel::AddToPlayer();
}

} // namespace

void RegisterScenes() {
    Scenes& scenes = Scenes::I();
    scenes.Register(SceneNames::Start, BuildStartScene);
    scenes.Register(SceneNames::Community, BuildFeedScene<CommunitySceneManager>);
    scenes.Register(SceneNames::Editor, BuildWorkshopScene);
    scenes.Register(SceneNames::Player, BuildPlayerScene);
    scenes.Register(SceneNames::Discovery, BuildFeedScene<DiscoverySceneManager>);
}

} // namespace zavvo
