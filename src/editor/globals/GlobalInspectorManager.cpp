/*
 * Runs a panel of two windows, one for the tabs and one for the view of the tab that is on.
 * DoAwake builds each view with its toggle, and from then on the toggles drive the display:
 * showing or hiding the panel switches toggles, and ShowTab answers by changing the active view. A
 * hide asked for while a scene loads is put off to OnFrame, which either closes the panel or shows
 * the same view again.
 */
#include "editor/globals/GlobalInspectorManager.h"

#include "editor/EditorPanels.h"
#include "editor/globals/HierarchyInspectorManager.h"
#include "editor/globals/LeaderboardInspectorManager.h"
#include "editor/globals/ScenesView.h"
#include "editor/globals/ViewportView.h"
#include "editor/globals/variables/GlobalParametersManager.h"
#include "editor/stage/EditorController.h"
#include "runtime/document/SavedStateManager.h"
#include "services/audio/AudioManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

constexpr const char* TabsWindow = "GlobalTabsPanel";
constexpr const char* ViewWindow = "GlobalInspectorPanel";

} // namespace

void GlobalInspectorManager::Add() {
    AddWindow<GlobalInspectorManager>(TabsWindow, Tier::Windows, WindowClips::Slide(40, 0));
}

template <class T> void GlobalInspectorManager::AddView(Tab tab, Node& window) {
    views[tab] = &AddWidget<T>(window, TypeName(typeid(T)));
    views[tab]->GetNode().SetActive(false);

    auto* toggle = new ToggleState(this);
    toggle->SetGroup(&tabGroup);
    toggle->onValueChanged.Subscribe(this, [this, tab](bool show) { ShowTab(show, tab); });
    tabs->Append(*toggle);
}

void GlobalInspectorManager::DoAwake() {
    CanvasWindow& window = CanvasWindow::Create(ViewWindow, nullptr, WindowClips::None());
    windows->Windows.emplace_back(&window);

    tabGroup.allowSwitchOff = true;
    // AddView appends the toggles in call order and ShowInspector picks one by its Tab value, so
    // these calls must keep the order of the enum.
    AddView<ViewportView>(Viewport, window.GetNode());
    AddView<ScenesView>(Scenes, window.GetNode());
    AddView<GlobalParametersManager>(Global, window.GetNode());
    AddView<LeaderboardInspectorManager>(Leaderboard, window.GetNode());
    AddView<HierarchyInspectorManager>(Hierarchy, window.GetNode());
}

void GlobalInspectorManager::ShowInspector() {
    if (isShown)
        return HideInspector();
    isShown = true;
    windows->OpenWindow(TabsWindow);
    audio->PlaySound(UiSound::Tap);
    EditorPanels::HideInspector();
    static_cast<ToggleState*>(tabs->Items().at(Viewport))->Set(true);
    EditorController::I().DeselectAll();
}

void GlobalInspectorManager::HideInspector() {
    if (!isShown)
        return;
    // During a load only the views are put away. isShown, openTab and the toggles keep their
    // values, which lets OnFrame restore the tab.
    awaitsDocument = SavedStateManager::IsSceneLoading();
    if (awaitsDocument)
        return ClearViews();

    isShown = false;
    tabGroup.SetAllTogglesOff();
    for (const char* window : {ViewWindow, TabsWindow})
        windows->CloseWindow(window, {.force = true});
}

void GlobalInspectorManager::OnFrame() {
    if (!std::exchange(awaitsDocument, false))
        return;
    if (EditorPanels::IsEventEditorOpen())
        HideInspector();
    else if (openTab >= 0)
        views[openTab]->GetNode().SetActive(true);
}

void GlobalInspectorManager::ShowTab(bool show, Tab num) {
    ClearViews();
    if (show) {
        audio->PlaySound(UiSound::InspectorTab);
        windows->OpenWindow(ViewWindow);
        views[num]->GetNode().SetActive(true);
    } else {
        CheckClosing();
    }
    // Set before the signal because View() reads it: Scenes on gives 1 and its view, Scenes off
    // gives -1 and null.
    openTab = show ? num : -1;
    emit viewChanged();
}

void GlobalInspectorManager::ClearViews() {
    for (Component* view : views)
        view->GetNode().SetActive(false);
}

void GlobalInspectorManager::CheckClosing() {
    if (!tabGroup.AnyTogglesOn())
        windows->CloseWindow(ViewWindow);
}

// The array holds the views as Component. The cast reaches the QObject that each view class also
// inherits.
QObject* GlobalInspectorManager::View() const {
    return openTab < 0 ? nullptr : Cast<QObject>(views[openTab]);
}

} // namespace zavvo
