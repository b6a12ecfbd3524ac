#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Event.h"
#include "runtime/behaviour/ColliderBehavior.h"

namespace zavvo {

class Camera;
class Renderer;
class ZCameraBehavior;

/// A behaviour with a picture that must stay unseen whenever its object is shown.
class IHasBackingImage {
public:
    virtual void DisableSpriteImageComponent() = 0;

protected:
    ~IHasBackingImage() = default;
};

/// What every placed object has: a name, a pose, a layer, a class, and the conditions and actions that need no other
/// behaviour. A change of "Position", "Rotation" or "Scale" reaches the node at once; a change of the node reaches the
/// properties at the end of the frame.
class ZBaseBehavior final : public ColliderBehavior, public PointerHandler, public DragHandler {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZBaseBehavior",
                                                     .name = "Base",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Appearance};

    using CameraViewDelegate = std::function<bool()>;

    static constexpr float LargestScale = 999;
    /// Sent to the object's components when it has got another name.
    static constexpr Symbol RenamedMessage = "OnObjectRenamed";

    /// Without white space at its ends.
    std::string Name() const;
    /// Whether the object is in the object class of that name.
    bool IsGroup(std::string_view name) const { return Get("Group") == Value(name); }
    /// Whether the object owns a linked group.
    bool IsGroupOwner() const { return !Get("GroupOwnerID").IsNull(); }

    /// The pose as the inspector's fields show it, to two decimals.
    float PositionX() const { return Shown("Position", 0); }
    float PositionY() const { return Shown("Position", 1); }
    float PositionZ() const { return Shown("Position", 2); }
    float ScaleX() const { return Shown("Scale", 0); }
    float ScaleY() const { return Shown("Scale", 1); }
    float Rotation() const;

    void SetPosition(Vec3 position) { Impose("Position", position); }
    void SetPositionX(float x) { SetComponent("Position", PlacedPosition(), 0, x); }
    void SetPositionY(float y) { SetComponent("Position", PlacedPosition(), 1, y); }
    void SetPositionZ(float z) { SetComponent("Position", PlacedPosition(), 2, z); }
    void SetScale(Vec3 scale) { Impose("Scale", scale); }
    void SetScaleX(float x) { SetComponent("Scale", PlacedScale(), 0, std::min(x, LargestScale)); }
    void SetScaleY(float y) { SetComponent("Scale", PlacedScale(), 1, std::min(y, LargestScale)); }
    void SetRotation(float degrees) { Impose("Rotation", degrees); }

    /// The node's pose as "Position" and "Scale" measure it: from its parent, or, while another object holds it, from
    /// the parent that it had before. So neither holding nor letting go changes what is saved.
    Vec3 PlacedPosition() const;
    Vec3 PlacedScale() const;

    /// The object that this one is glued to as a child, if any.
    Node* Holder() const { return holder && holder == GetNode().Parent() ? holder.Get() : nullptr; }
    /// These keep the pose in the world.
    void GlueTo(Node& newHolder);
    void Unglue();
    /// Unglues the objects that this one holds.
    void DropHeldObjects();

    /// Copies the node's pose into the properties, here and on the objects below this one.
    void SetBasePropertiesToCurrentState();
    /// Keeps the object at its spot on the screen.
    void MoveObjectBasedOnLayerChange(const Camera& fromCamera, const Camera& toCamera, int newLayer, Node& newParent);
    /// Shows or hides all that the object draws, except lines.
    void SetRender(bool enabled);

    /// Whether the object is shown and reaches into the main camera's view, compared with `expected`.
    bool IsSeen(bool expected);
    bool InCameraView() const { return inCameraView; }

    void ObjectAddedToScene(const Definition*) override { SetBasePropertiesToCurrentState(); }
    void ObjectAddedToScene(const std::string&, const std::string&) override { SetBasePropertiesToCurrentState(); }
    void PropertyUpdated(Symbol name) override;
    void EventManagerTick() override;
    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { objectLifetime = 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Takes the drag, so that it does not pass to an object that carries this one.
    void OnDrag(const PointerEvent&) override {}

    /// Raised after "Scale" has been applied.
    Event<> onRescale;
    /// Set by whatever shows the object's picture.
    CameraViewDelegate cameraViewDelegate;

private:
    void BehaviorSetup() override;
    void AddProperties();
    void AddActions();
    void AddMovementActions();
    void AddConditions();

    void OnLateFrame() override { CopyPoseToProperties(); }
    void OnDisable() override;

    float Shown(Symbol vector, int axis) const;
    void SetComponent(Symbol vector, Vec3 current, int axis, float value);
    /// Sets a property of the pose and applies it even when unchanged, as the node may have moved in this frame.
    void Impose(Symbol pose, Value value);
    void CopyPoseToProperties();
    /// Stores a pose that the node has already taken. While the game plays there is nothing to apply, and objects do
    /// this every frame; in the editor it goes through `SetProperty`, so that the panels follow.
    template <class Pose> void Record(Symbol pose, Pose now);

    void ApplyPosition();
    void ApplyRotation();
    void ApplyScale();
    void ApplyHidden();
    void ApplyName();
    void ApplyClass();
    void ApplyLayer();
    void ShareBehaviorsWithClass(Symbol className);
    bool HasSpriteBehavior();

    Camera* CameraOf(const Node& node) const;
    static Vec2 SameSpotOnScreen(Vec2 point, const Camera& fromCamera, const Camera& toCamera);
    /// The point of this object's layer at which the player sees `other`.
    Vec2 PlaceOf(const Node& other) const;

    void Move(Vec2 metres);
    void Translate(Vec2 metresAlongOwnAxes);
    void Rotate(float degrees);
    void FaceObject(const ZObject& other);
    void Grow(float percent);
    void SetScalePercent(float percent);
    void SetPositionToObject(const ZSceneObject& other);
    void ChaseCam(const std::string& orientation, bool smooth);
    void SetCamPosition(bool smooth);
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    void CloneObject(ZSceneObject& original);
    void RemoveClone();

    Vec2 Scale() const { return Get("Scale").ToVec3(); }
    Vec2 PercentOfOriginalSize(float percent) const { return originalSize * percent / 100.f; }

    // The tick and the pose read these every frame, so they come first and together.
    /// Seconds of play, or since the clone left the pool.
    float objectLifetime = 0;
    /// What the pointer did since the last tick, and between the last two.
    bool clicked = false;
    bool clickReleased = false;
    bool updateClicked = false;
    bool updateClickRelease = false;
    bool pressed = false;
    Handle<Node> holder;

    bool inCameraView = false;
    bool hasSpriteBehavior = false;
    /// The node's `ComponentsVersion` when `hasSpriteBehavior` was worked out.
    std::uint32_t componentsSeen = 0;
    /// "Scale" when play started.
    Vec2 originalSize{1};
    Symbol oldGroup;
    /// The parent from before the object was held.
    Handle<Node> home;
    std::vector<Handle<Renderer>> rends;
    Handle<Camera> sceneUICamera;
    Handle<ZCameraBehavior> cam;
};

template <class Pose> void ZBaseBehavior::Record(Symbol pose, Pose now) {
    if (!behaviorRunning)
        return SetProperty(pose, now);
    ZProperty* property = GetProperty(pose);
    if (!property)
        return;
    if (const Pose* held = property->value.As<Pose>(); !held || *held != now)
        property->value = now;
}

} // namespace zavvo
