/*
 * Keeps an object's saved properties and its scene node in step, and tracks its name, class,
 * layer, visibility and pointer state. A changed property arrives in PropertyUpdated, which hands
 * it to the matching Apply method; in the other direction CopyPoseToProperties reads the node back
 * at the end of the frame. While another object holds this one, `holder` and `home` let both
 * directions measure the pose from the former parent. Pointer events set flags that
 * EventManagerTick turns into values lasting one tick.
 */
#include "runtime/behaviour/ZBaseBehavior.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/Constants.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

/// In metres and in degrees: more than floats lose on the way through a parent's pose, and less than anyone sees.
constexpr float Rounding = 1e-4f;

bool IsLine(const Renderer& renderer) {
    return dynamic_cast<const LineRenderer*>(&renderer);
}

/// Gives `member` a behaviour like `model`, unless it has one of that name.
void Share(const ZBehavior& model, ZObject& member) {
    // The name check makes sharing repeatable: a member that already has the behaviour, including
    // the model's own object, is left alone.
    if (model.HasAttribute(ZBehavior::ObjectBase) || member.GetBehaviorByName(model.BehaviorName()))
        return;
    ZBehavior* copy = ComponentHelper::AddComponent(member.GetNode(), model.BehaviorClassName());
    // A behaviour that an object can carry just once is added with the properties it starts with;
    // the model's values are copied only for those that allow several.
    if (!copy || !model.HasAttribute(ZBehavior::MultipleAllowed))
        return;
    // The name has to be adopted before the properties are copied. In a NamedBehavior, a "Name"
    // that arrives afterwards then keeps the adopted name: a copy of "Timer3" whose "Name" is
    // "Timer" stays "Timer3", even where "Timer2" is free.
    copy->AdoptName(model.BehaviorName());
    for (const ZProperty& property : model.Properties()) {
        if (property.multipleBehaviorSharedProperty)
            copy->SetProperty(property.propertyName, property.value);
    }
}

} // namespace

void ZBaseBehavior::BehaviorSetup() {
    ColliderBehavior::BehaviorSetup();

    AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    AddCategoryIcon("Position", "Behaviors/Position.png");
    AddCategoryIcon("Angle", "Behaviors/Angle.png");
    AddCategoryIcon("Size", "Behaviors/Size.png");
    AddCategoryIcon("Physical", "Behaviors/Physical.png");
    AddCategoryIcon("Scene", "Behaviors/Scene.png");
    AddCategoryIcon("Camera", "Behaviors/Camera.png");
    AddCategoryIcon("Sound", "Behaviors/Sound.png");
    AddCategoryIcon("Clone", "Behaviors/Clone.png");
    AddCategoryIcon("Sensing", "Behaviors/Sensing.png");
    AddCategoryIcon("Runtime", "Behaviors/Runtime.png");
    AddCategoryIcon("Movement", "Behaviors/Movement.png");

    AddProperties();
    AddActions();
    AddConditions();
    Identify();

    // Without an environment manager both camera handles stay empty.
    if (environmentManager) {
        sceneUICamera = environmentManager->View().UICamera();
        cam = environmentManager->cameraBehavior;
    }
}

std::string ZBaseBehavior::Name() const {
    return std::string(Trim(Get("Name").ToText()));
}

float ZBaseBehavior::Shown(Symbol vector, int axis) const {
    return RoundToDecimals(Get(vector).ToVec3()[axis], 2);
}

float ZBaseBehavior::Rotation() const {
    return RoundToDecimals(Get("Rotation").ToFloat(), 2);
}

// Callers pass the node's present pose as `current`, not the property, so a move made earlier in
// the frame survives on the other axes. With the property at (1, 2, 0) and the node already at (1,
// 5, 0), setting x to 3 gives (3, 5, 0).
void ZBaseBehavior::SetComponent(Symbol vector, Vec3 current, int axis, float value) {
    current[axis] = value;
    Impose(vector, current);
}

void ZBaseBehavior::Impose(Symbol pose, Value value) {
    if (Get(pose) == value)
        PropertyUpdated(pose);
    else
        SetProperty(pose, std::move(value));
}

Vec3 ZBaseBehavior::PlacedPosition() const {
    if (!Holder())
        return GetNode().LocalPosition();
    const Vec3 world = GetNode().Position();
    // x and y go through the inverse of the former parent's transform, while z is a plain
    // difference: a node at world z 5 whose former parent is at z 2 gets 3. ApplyPosition makes
    // the opposite conversion.
    return {home->LocalToWorld().InversePoint(world), world.z - home->Position().z};
}

Vec3 ZBaseBehavior::PlacedScale() const {
    return Holder() ? GetNode().Scale() / home->Scale() : GetNode().LocalScale();
}

void ZBaseBehavior::GlueTo(Node& newHolder) {
    // Passing straight from one holder to another keeps the first `home`; otherwise the old holder
    // would be taken for the parent to return to.
    if (!Holder())
        home = GetNode().Parent();
    holder = &newHolder;
    GetNode().SetParent(holder);
}

void ZBaseBehavior::Unglue() {
    // Holder() is null once something else has changed the parent. The node then stays where it
    // was put, and only the stale handle is cleared.
    if (Holder())
        GetNode().SetParent(home);
    holder = nullptr;
}

void ZBaseBehavior::DropHeldObjects() {
    const std::vector<Node*>& children = GetNode().Children();
    // Unglue takes a child out of this same list, so the walk runs from the end and the indices
    // still to come stay valid. Children that are not glued are unaffected.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (auto* child = children[i]->GetComponent<ZBaseBehavior>())
            child->Unglue();
    }
}

void ZBaseBehavior::CopyPoseToProperties() {
    const Node& node = GetNode();
    if (Holder()) {
        // Measuring through the holder rounds, which must not count as a move.
        const auto note = [this](Symbol name, Vec3 now) {
            // The value is written directly, without PropertyUpdated, so that reading the pose
            // does not apply it to the node again. The finite check keeps out the result of
            // dividing by a `home` scale of zero.
            if (IsFinite(now) && glm::distance(Get(name).ToVec3(), now) > Rounding)
                GetProperty(name)->value = now;
        };
        note("Position", PlacedPosition());
        note("Scale", PlacedScale());
        if (std::abs(DeltaAngle(Get("Rotation").ToFloat(), node.Angle())) > Rounding)
            GetProperty("Rotation")->value = node.Angle();
        return;
    }
    Record("Position", node.LocalPosition());
    // Applying the scale clamps it. It seldom changes, and then `SetProperty` applies it.
    if (const Vec3* scale = Get("Scale").As<Vec3>(); !scale || *scale != node.LocalScale())
        SetProperty("Scale", node.LocalScale());
    Record("Rotation", node.Angle());
}

void ZBaseBehavior::SetBasePropertiesToCurrentState() {
    for (ZBaseBehavior* base : GetNode().GetComponentsInTree<ZBaseBehavior>())
        base->CopyPoseToProperties();
}

void ZBaseBehavior::PropertyUpdated(Symbol name) {
    if (!AppliesProperties())
        return;
    if (name == "Position")
        ApplyPosition();
    else if (name == "Rotation")
        ApplyRotation();
    else if (name == "Scale")
        ApplyScale();
    else if (name == "Hidden")
        ApplyHidden();
    else if (name == "Name")
        ApplyName();
    else if (name == "Group")
        ApplyClass();
    else if (name == "Layer")
        ApplyLayer();
    else
        ColliderBehavior::PropertyUpdated(name);

    // While editing, the manipulator is refreshed after any property that was applied, including
    // those passed on to ColliderBehavior.
    if (!behaviorRunning)
        environmentManager->RefreshManipulator();
}

bool ZBaseBehavior::HasSpriteBehavior() {
    // The components are searched again only when the node's version number differs from the one
    // stored at the last search.
    if (const std::uint32_t version = GetNode().ComponentsVersion();
        std::exchange(componentsSeen, version) != version) {
        hasSpriteBehavior = std::ranges::any_of(GetNode().GetComponents<ZBehavior>(), [](const ZBehavior* behavior) {
            return behavior->BehaviorClassName() == KnownClasses::Sprite;
        });
    }
    return hasSpriteBehavior;
}

void ZBaseBehavior::ApplyPosition() {
    Node& node = GetNode();
    Vec3 position = Get("Position").ToVec3(PlacedPosition());
    if (Holder())
        return node.SetPosition(home->LocalToWorld().Point(position));
    // A sprite's z follows its depth index.
    if (position.z != node.LocalPosition().z && HasSpriteBehavior())
        position.z = node.LocalPosition().z;
    node.SetLocalPosition(position);
}

void ZBaseBehavior::ApplyRotation() {
    GetNode().SetAngle(Get("Rotation").ToFloat(NAN));
    if (behaviorRunning || !IsGroupOwner())
        return;
    // Members are saved with their angle in the world, and an undo step may follow before the frame ends.
    for (Node* member : GetNode().Children()) {
        if (auto* base = member->GetComponent<ZBaseBehavior>())
            base->CopyPoseToProperties();
    }
}

void ZBaseBehavior::ApplyScale() {
    // The limit is an upper one only, so negative scales pass through. A value that is no vector
    // falls back to the present scale.
    Vec2 scale = glm::min(Vec2(Get("Scale").ToVec3(PlacedScale())), LargestScale);
    // Converts from the former parent's measure to the holder's, so that the size in the world
    // comes out right: a scale of 2 with `home` at 1 and the holder at 4 becomes a local 0.5, and
    // 0.5 times 4 is 2 again.
    if (Holder())
        scale *= Vec2(home->Scale()) / Vec2(holder->Scale());
    GetNode().SetLocalScale({scale, 1});
    onRescale();
}

void ZBaseBehavior::ApplyHidden() {
    const bool hidden = Get("Hidden").ToBool();
    ColliderSetHidden(hidden);
    // In the editor a hidden object keeps being drawn, and only the collider is told.
    if (behaviorRunning)
        SetRender(!hidden);
}

void ZBaseBehavior::SetRender(bool enabled) {
    for (Renderer* renderer : GetNode().GetComponentsInTree<Renderer>()) {
        if (!IsLine(*renderer))
            renderer->SetEnabled(enabled);
    }
    // This must follow the loop above, which may just have enabled the renderers of these
    // pictures.
    for (IHasBackingImage* control : GetNode().GetComponentsInTree<IHasBackingImage>())
        control->DisableSpriteImageComponent();
}

void ZBaseBehavior::ApplyName() {
    if (behaviorRunning || environmentManager->Play().IsPlaying())
        return;
    // A text field may leave its caret at the end.
    const std::string name(Trim(TrimEnd(Get("Name").ToText(), "|")));
    if (name == GetNode().Name())
        return;

    const auto& objects = environmentManager->ObjectList();
    // Names are compared without the white space at their ends, and the object itself is left out,
    // so it never blocks its own name.
    const bool taken = std::ranges::any_of(
        objects, [&](const ZObject* other) { return other && other != ThisObject() && Trim(other->Name()) == name; });
    // A new copy bears its original's name until it joins the list under one of its own.
    if (taken && environmentManager->GetObject(ThisObject()))
        return SetProperty("Name", Trim(GetNode().Name()));
    GetNode().SetName(name);
    GetNode().SendMessage(RenamedMessage);
}

void ZBaseBehavior::ApplyClass() {
    ZSceneObject* object = ThisSceneObject();
    if (!object)
        return;
    const Symbol group = Get("Group").ToText();
    const Symbol previous = std::exchange(oldGroup, group);
    // `oldGroup` already holds the new class here, so `previous` is the only record of the one to
    // leave. An empty "Group" ends after this step, with the object in no class.
    if (!previous.Empty() && previous != group)
        environmentManager->Classes().RemoveFromObjectClass(previous, *object);
    if (group.Empty())
        return;
    // Also when the class is the same: a clone leaves it while it waits in the pool.
    environmentManager->Classes().AddToObjectClass(group, *object);
    // A document lists the behaviours of each member itself.
    if (previous != group && !SavedStateManager::IsSceneLoading())
        ShareBehaviorsWithClass(group);
}

void ZBaseBehavior::ShareBehaviorsWithClass(Symbol className) {
    // The object must have joined the class first, which ensures that the list exists and is not
    // empty. It is copied, so the loops are unaffected if adding behaviours alters the class.
    const auto members = *environmentManager->Classes().GetObjectClass(className);
    for (const ZBehavior* behavior : ThisObject()->Behaviors()) {
        for (ZSceneObject* member : members) {
            if (member)
                Share(*behavior, *member);
        }
    }
    // The exchange runs both ways: after giving its behaviours to the members, the object takes
    // those it lacks from the first member, which stands for the whole class.
    if (const ZSceneObject* first = members.front()) {
        for (const ZBehavior* behavior : first->Behaviors())
            Share(*behavior, *ThisObject());
    }
}

Camera* ZBaseBehavior::CameraOf(const Node& node) const {
    return node.Layer() == Constants::SceneUILayer ? sceneUICamera.Get() : Camera::Main();
}

void ZBaseBehavior::ApplyLayer() {
    // Read before the move, because the answer depends on the layer that the node is about to
    // leave.
    Camera* fromCamera = CameraOf(GetNode());
    Camera* toCamera = Camera::Main();
    Node* parent = environmentManager->rootObject;
    int layer = Constants::SceneDefaultLayer;

    const std::string name = Get("Layer").ToText();
    if (name == "User Interface") {
        toCamera = sceneUICamera;
        parent = environmentManager->UIObjects;
        // While editing, the main camera shows these objects too.
        if (behaviorRunning || !environmentManager->IsMaker())
            layer = Constants::SceneUILayer;
        else
            toCamera = fromCamera;
    } else if (name == "Background") {
        layer = Constants::SceneBGLayer;
    } else if (name != "Scene") {
        // An unknown layer name leaves the object as it is.
        return;
    }
    if (!fromCamera || !toCamera || !parent || !ThisObject())
        return;

    // The pose that Stop has just put back is not to be converted, whichever camera came to show the object in play.
    if (!behaviorRunning && environmentManager->Play().IsPlaying())
        fromCamera = toCamera;
    MoveObjectBasedOnLayerChange(*fromCamera, *toCamera, layer, *parent);
    environmentManager->SelectedObjectLayerChange(*this, *fromCamera, *toCamera);
    // Outside scene loading the move has set z to 0, so the depth index is applied again before
    // the pose is copied into the properties below.
    for (ZBehavior* behavior : ThisObject()->Behaviors())
        behavior->PropertyUpdated("Depth Index");
    SetBasePropertiesToCurrentState();
}

void ZBaseBehavior::MoveObjectBasedOnLayerChange(const Camera& fromCamera, const Camera& toCamera, int newLayer,
                                                 Node& newParent) {
    Node& node = GetNode();
    // They keep their own layer and their spot, and are picked up again.
    DropHeldObjects();
    if (SavedStateManager::IsSceneLoading()) {
        // The saved pose is already measured from the new parent.
        node.SetParent(&newParent, Node::Keep::LocalPose);
    } else {
        node.SetParent(&newParent);
        node.SetPosition(Vec3(SameSpotOnScreen(node.Position(), fromCamera, toCamera), 0));
    }
    // This reaches all nodes below, which is why held objects had to be let go first.
    node.SetLayerRecursively(newLayer);
}

Vec2 ZBaseBehavior::SameSpotOnScreen(Vec2 point, const Camera& fromCamera, const Camera& toCamera) {
    return &fromCamera == &toCamera ? point : toCamera.ScreenToWorld(fromCamera.WorldToScreen(point));
}

bool ZBaseBehavior::IsSeen(bool expected) {
    // The list is gathered on the first question and kept until play starts or stops. While it is
    // empty, each call searches again.
    if (rends.empty()) {
        for (Renderer* renderer : GetNode().GetComponentsInTree<Renderer>()) {
            if (renderer->GetNode().IsActive() && !IsLine(*renderer))
                rends.emplace_back(renderer);
        }
    }

    std::optional<Rect> bounds;
    for (const Renderer* renderer : rends) {
        if (renderer && renderer->Enabled())
            bounds = bounds ? bounds->United(renderer->Bounds()) : renderer->Bounds();
    }
    const Camera* camera = Camera::Main();
    // With nothing drawn or no main camera the object counts as unseen, so asking with `expected`
    // false gives true. `inCameraView` keeps its last value in that case.
    if (!bounds || !camera)
        return !expected;
    inCameraView = camera->Sees(*bounds);
    return inCameraView == expected;
}

void ZBaseBehavior::OnPointerDown(const PointerEvent&) {
    if (behaviorRunning)
        clicked = pressed = true;
}

void ZBaseBehavior::OnPointerUp(const PointerEvent&) {
    pressed = false;
    // The click that selected the object in the editor is not a touch of the next game.
    clickReleased = behaviorRunning;
}

// Moving the flags on, rather than reading them directly, makes a click last from one tick to the
// next: a press between ticks 3 and 4 shows in `updateClicked` from tick 4 and is gone at tick 5.
void ZBaseBehavior::EventManagerTick() {
    updateClicked = std::exchange(clicked, false);
    updateClickRelease = std::exchange(clickReleased, false);
    objectLifetime += Time::Delta();
}

// A release may not arrive once the object is disabled, so all pointer state is dropped and no old
// press shows up when it returns.
void ZBaseBehavior::OnDisable() {
    ColliderBehavior::OnDisable();
    updateClicked = updateClickRelease = clicked = pressed = clickReleased = false;
}

// Starting play notes the scale that percentages refer to: from a scale of 2, 50 percent means 1.
// Stopping shows again whatever "Hidden" or an action had hidden during play.
void ZBaseBehavior::RuntimeToggledLogic() {
    ColliderBehavior::RuntimeToggledLogic();
    if (behaviorRunning)
        originalSize = Scale();
    else
        SetRender(true);
    objectLifetime = 0;
    rends.clear();
}

} // namespace zavvo
