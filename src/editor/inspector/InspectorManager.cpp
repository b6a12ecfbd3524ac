/*
 * Runs the inspector's two windows, the tabs and the view beneath them, for the object in `obj`.
 * Switching a tab's toggle leads to `ShowTab`, which activates the tab's view, fills it from the
 * object and announces the change through `openTab`. `ShowInspector` takes a new object with all
 * tabs off, and `FollowObject` then keeps title and picture current on every frame. News about
 * colliders is passed on only while the appearance tab shows the object concerned.
 */
#include "editor/inspector/InspectorManager.h"

#include "behaviours/display/PictureBehavior.h"
#include "editor/EditorPanels.h"
#include "editor/inspector/classes/ClassesManager.h"
#include "editor/inspector/panels/AppearanceView.h"
#include "editor/inspector/panels/PhysicsView.h"
#include "editor/inspector/panels/PropertyManagers.h"
#include "editor/inspector/widgets/PropertyItem.h"
#include "editor/stage/EditorController.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "services/audio/AudioManager.h"
#include "ui/widgets/ToggleState.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

constexpr const char* TabsWindow = "TabsPanel";
constexpr const char* ViewWindow = "InspectorPanel";

// Any kind other than a behaviour or an effect lands on the sounds tab.
InspectorManager::Tab TabFor(DropPort::Kind kind) {
    using enum InspectorManager::Tab;
    return kind == DropPort::Kind::Behavior ? Behaviors : kind == DropPort::Kind::Effect ? Effects : Sounds;
}

// Null if the object has no `PictureBehavior`, or that has no renderer, or the renderer has no
// sprite.
TexturePtr PictureOf(const ZSceneObject& object) {
    const auto* picture = object.GetNode().GetComponent<PictureBehavior>();
    const SpriteRenderer* renderer = picture ? picture->SpriteRend() : nullptr;
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->texture : nullptr;
}

} // namespace

void InspectorManager::Add() {
    AddWindow<InspectorManager>(TabsWindow, Tier::Windows, WindowClips::Slide(40, 0));
}

// `views` is indexed by `tab`, but `tabs` simply grows, and `SetTab` looks a toggle up by its
// position. The calls therefore have to follow the order of `Tab`: `Physics` is 1, so it has to be
// added second.
template <class T> T& InspectorManager::AddView(Tab tab, Node& window) {
    T& view = AddWidget<T>(window, TypeName(typeid(T)));
    view.GetNode().SetActive(false);
    views[tab] = &view;

    auto* toggle = new ToggleState(this);
    toggle->SetGroup(&tabGroup);
    toggle->onValueChanged.Subscribe(this, [this, tab](bool show) { ShowTab(show, tab); });
    tabs->Append(*toggle);
    return view;
}

void InspectorManager::DoAwake() {
    CanvasWindow& window = CanvasWindow::Create(ViewWindow, nullptr, WindowClips::None());
    windows->Windows.emplace_back(&window);

    // Having no tab on is a normal state: `ShowInspector` starts from it.
    tabGroup.allowSwitchOff = true;
    appearance = &AddView<AppearanceView>(Appearance, window.GetNode());
    AddView<PhysicsView>(Physics, window.GetNode());
    AddView<BehaviorPropertyManager>(Behaviors, window.GetNode());
    AddView<EffectPropertyManager>(Effects, window.GetNode());
    AddView<ClassesManager>(Classes, window.GetNode());
    AddView<SoundPropertyManager>(Sounds, window.GetNode());
    // Comes last, when `appearance` and the views that the port's calls rely on exist.
    Plug();
}

void InspectorManager::ShowInspector(ZSceneObject& object) {
    // What is picked on the stage is inspected in the library's place; a library that the inspector opened stays.
    if (!windows->IsOpen(TabsWindow))
        windows->CloseWindow("LibraryPanel");
    // The tabs go off before `obj` changes, so no open view is left showing the previous object.
    tabGroup.SetAllTogglesOff();
    obj = &object;
    FollowObject();
    windows->OpenWindow(TabsWindow);
    audio->PlaySound(UiSound::Tap);
    EditorPanels::HideGlobalInspector();
}

void InspectorManager::HideInspector() {
    tabGroup.SetAllTogglesOff();
    if (GetNode().IsActive())
        windows->CloseWindow(TabsWindow);
}

void InspectorManager::Close() {
    if (EditorController* editor = EditorController::Instance())
        Guarded("Closing the inspector", [&] { editor->SetSelectedObject(nullptr); });
}

// Only moves the toggle. Showing or hiding the view follows from its `onValueChanged`, as it does
// for a click.
void InspectorManager::SetTab(Tab tab, bool show) {
    static_cast<ToggleState*>(tabs->Items().at(tab))->Set(show);
}

void InspectorManager::ShowTab(bool show, Tab num) {
    // The tabs can still be clicked while they slide away from an object that is gone.
    if (show && !obj)
        return SetTab(num, false);

    if (show) {
        audio->PlaySound(UiSound::InspectorTab);
        windows->OpenWindow(ViewWindow);
        views[num]->GetNode().SetActive(true);
        FillView(num);
    } else {
        views[num]->GetNode().SetActive(false);
        // The window is shared by all the views, so it stays open as long as another tab is on.
        if (!tabGroup.AnyTogglesOn())
            windows->CloseWindow(ViewWindow);
    }
    openTab = show ? num : -1;
    emit viewChanged();
}

// `obj` has to be alive here, which both callers check first. The views are stored as plain
// components, so each class added by `AddView` must also be an `InspectorView`.
void InspectorManager::FillView(Tab num) {
    Cast<InspectorView>(views[num])->Init(*obj);
}

QObject* InspectorManager::View() const {
    return openTab < 0 ? nullptr : Cast<QObject>(views[openTab]);
}

QVariant InspectorManager::Picture() const {
    return QVariant::fromValue(picture);
}

// Compares before it copies, so `headerChanged` is emitted only for a real change and not on every
// frame. When the object is gone, the last title and picture stay, which keeps the header filled
// while the window slides away.
void InspectorManager::FollowObject() {
    if (!obj || (title == obj->GetNode().Name() && picture == PictureOf(*obj)))
        return;
    title = obj->GetNode().Name();
    picture = PictureOf(*obj);
    emit headerChanged();
}

void InspectorManager::SwapImage(const std::string& assetId) {
    if (obj)
        appearance->SwapImage(*obj, assetId);
}

// Only the behaviour, effect and sound views can be asked for, and these have to be
// `DynamicPropertyManager` objects.
DynamicPropertyManager& InspectorManager::PanelFor(DropPort::Kind kind) const {
    return *Cast<DynamicPropertyManager>(views[TabFor(kind)]);
}

// Refills the open view only if the drop went to the inspected object and concerns that tab. Other
// tabs need nothing, as `ShowTab` fills a view whenever it is switched on.
void InspectorManager::RefreshAfterDrop(DropPort::Kind kind, ZSceneObject& object) {
    if (obj != &object)
        return;
    // Physics comes from the library as a behaviour, and has a tab of its own.
    if (openTab == TabFor(kind) || (openTab == Physics && kind == DropPort::Kind::Behavior))
        FillView(static_cast<Tab>(openTab));
}

// Compares nodes, because `base` and `obj` are different components that may sit on the same node.
bool InspectorManager::ShowsAppearanceOf(const ZBehavior& base) const {
    return openTab == Appearance && obj && &base.GetNode() == &obj->GetNode();
}

void InspectorManager::ChangeActiveCollider(ZBehavior& base, bool active) {
    if (ShowsAppearanceOf(base))
        appearance->ChangeActiveCollider(active);
}

void InspectorManager::UpdateColliderRows(const ZBehavior& base) {
    if (ShowsAppearanceOf(base))
        appearance->UpdateColliderRows();
}

void InspectorManager::UpdateColliderSizeUI(ZBehavior& base, Vec3 size, const std::string& radius, Vec3 offset) {
    if (ShowsAppearanceOf(base))
        appearance->UpdateColliderSizeUI(size, radius, offset);
}

} // namespace zavvo
