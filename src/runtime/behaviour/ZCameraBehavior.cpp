/*
 * Keeps the scene camera's place, angle and zoom in three properties and moves the camera during
 * play. A change made through `SetProperty` reaches the node or the main camera in
 * `PropertyUpdated`. The actions for following and going to a spot only record a target and a
 * manner of moving; `OnFrame` and `OnPhysicsStep` then carry the camera there. Their movement goes
 * straight to the node, so the "Position" property keeps its value, and `RuntimeToggledLogic` aims
 * at that value again whenever play starts or stops.
 */
#include "runtime/behaviour/ZCameraBehavior.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

/// The camera may be older than its scene's manager, so it asks each time.
EnvironmentManager* Scene() {
    return EnvironmentManager::Instance();
}

// Null without a scene too, so a caller that has tested this need not test `Scene()` again.
const ZSystemBehavior* System() {
    return Scene() ? Scene()->systemBehavior.Get() : nullptr;
}

bool IsPlaying() {
    return Scene() && Scene()->Play().IsRunning();
}

} // namespace

void ZCameraBehavior::BehaviorSetup() {
    Identify();
    AddCategoryIcon("Position", "Behaviors/Position.png");

    AddProperty("orthographicSize", Slider("orthographicSize", DefaultZoom));
    AddProperty("Position", VectorField("lbl_dsp_pos", Vec3(0, 0, Depth)));
    AddProperty("Rotation", VectorField("lbl_dsp_rot", Vec3(0)));

    // The three properties above stay under the behaviour's own name; what follows is listed under
    // "Position".
    UseCategory("Position");
    AddCondition("IsFollowingObject", ObjectChoice("lbl_dsp_is_following").Hint(&EditorHints::allowObjectGroups, true),
                 &ZCameraBehavior::IsFollowingObject);
    AddAction("FollowObjectSmoothly", ObjectChoice("lbl_dsp_follow_obj_smooth"),
              [](ZCameraBehavior& self, ZObject& target) { self.SetFollowObject(target.GetNode(), true, false); });
    AddAction("FollowObject", ObjectChoice("lbl_dsp_follow_obj"),
              [](ZCameraBehavior& self, ZObject& target) { self.SetFollowObject(target.GetNode(), false, false); });
    AddAction("SetPositionToObject", ObjectChoice("lbl_dsp_set_pos_obj"),
              [](ZCameraBehavior& self, ZObject& target) { self.SetCameraPosition(target.GetNode(), false); });
    AddAction("SetPositionToObjectSmoothly", ObjectChoice("lbl_dsp_set_pos_obj_smooth"),
              [](ZCameraBehavior& self, ZObject& target) { self.SetCameraPosition(target.GetNode(), true); });
    AddAction("ZoomOut", Plain("lbl_dsp_zoom_out"), &ZCameraBehavior::ZoomOut);
    AddAction("ZoomIn", Plain("lbl_dsp_zoom_in"), &ZCameraBehavior::ZoomIn);

    // Comes after the registrations, since `SetProperty` ignores a name that is not yet known. The
    // node's own place and angle replace the defaults given above.
    SetBasePropertiesToCurrentState();
}

void ZCameraBehavior::InitialState() {
    SetProperty("Position", Vec3(0, 0, Depth));
    SetProperty("Rotation", Vec3(0));
    SetProperty("orthographicSize", DefaultZoom);
}

void ZCameraBehavior::SetBasePropertiesToCurrentState() {
    SetProperty("Position", GetNode().LocalPosition());
    SetProperty("Rotation", Vec3(0, 0, GetNode().Angle()));
}

void ZCameraBehavior::PropertyUpdated(Symbol name) {
    if (name == "orthographicSize") {
        ApplyZoom();
    } else if (name == "Position") {
        // The z of the property is dropped: a value of (3, 5, 9) puts the camera at (3, 5, -4).
        const Vec3 position(Vec2(Get(name).ToVec3()), Depth);
        GetNode().SetLocalPosition(position);
        if (Scene())
            Scene()->SwapBackgroundModes(position, behaviorRunning);
    } else if (name == "Rotation") {
        GetNode().SetAngle(Get(name).ToVec3().z);
    }
}

void ZCameraBehavior::ApplyZoom() {
    if (!behaviorRunning || !System() || !Camera::Main())
        return;
    // `ViewportSize` has divided the height that a window needs by `ScaleMult`, so the two cancel
    // out there.
    Camera::Main()->SetOrthographicSize(ViewportSize() * System()->ScaleMult());
    Scene()->View().OrthographicSizeChanged();
}

float ZCameraBehavior::Aspect() {
    const Vec2 screen = Screen::Size();
    return std::min(screen.x, screen.y) / std::max(screen.x, screen.y);
}

float ZCameraBehavior::OrtSize(float size) const {
    const float initial = Scene() ? Scene()->View().initialCameraOrthoSize : ZSystemBehavior::WideOrthSize;
    // The default zoom of 0.025 gives 0.025 * 40 = 1, which the -1 takes away, leaving just the
    // initial size. Each `ZoomStep` adds or removes 0.25 before the conversion to engine units.
    return (size * 40 + initial - 1) * World::UnitsPerMetre;
}

float ZCameraBehavior::ViewportSize() const {
    const float usual = UsualViewportSize();
    if (!behaviorRunning || !System())
        return usual;
    // Unlike a phone's screen, a window can have any shape, and must still show the whole game.
    const Vec2 frame = Scene()->View().GameFrameSize();
    // The second term is the height at which the frame's whole width fits. An 800 by 600 frame on
    // a square screen needs 800; on a screen twice as wide as high the width needs only 400, so
    // 600 stands.
    const float height = std::max(frame.y, frame.x * Screen::Size().y / Screen::Size().x);
    const float needed = height / 2 / System()->ScaleMult();
    // Less than one percent of difference keeps the usual size: with a usual size of 10, a need of
    // 10.05 changes nothing, but 10.2 is taken.
    constexpr float HairsBreadth = 1.01f;
    return needed > usual * HairsBreadth ? needed : usual;
}

float ZCameraBehavior::UsualViewportSize() const {
    const float size = OrtSize(Zoom());
    const ZSystemBehavior* system = System();
    if (!system)
        return size;

    const std::string orientation = system->Orientation();
    if (system->IsLegacyResolution())
        return orientation == "Portrait" && behaviorRunning ? size / system->OrthMult() / Aspect() + 0.1f : size;
    if (orientation == "Landscape" && behaviorRunning)
        return system->OrthMult() * Aspect() * size;
    // `Aspect` is the same whichever way the screen is turned, so the orientation is tested as
    // well. A 1080 by 2400 screen gives 0.45 and counts as very narrow; 1080 by 1920 gives 0.5625
    // and does not. Unlike the cases above, this one holds outside play too.
    const bool veryNarrow = orientation == "Portrait" && Aspect() < 0.48f;
    return veryNarrow ? size * 1.24f : size;
}

void ZCameraBehavior::ZoomIn() {
    // The limit is tested before the step, so a value of 1 still rises to 1.00625 and then stays.
    if (Zoom() <= 1)
        SetProperty("orthographicSize", Zoom() + ZoomStep);
}

void ZCameraBehavior::ZoomOut() {
    // A value of exactly one step goes down to 0; a smaller one stays, so stepping never makes the
    // zoom negative.
    if (Zoom() >= ZoomStep)
        SetProperty("orthographicSize", Zoom() - ZoomStep);
}

void ZCameraBehavior::RuntimeToggledLogic() {
    followTargetTransform = nullptr;
    // Without a new aim, the first frame of play would head for the last target of the previous
    // run.
    moveToPosition = Get("Position").ToVec3();
    moveToEulerAngles = Get("Rotation").ToVec3();
    // Speed left over from an earlier glide would otherwise push the next one.
    camPosSmoothVelocity = Vec2(0);
}

void ZCameraBehavior::SetCameraPosition(const Node& target, bool smoothly) {
    // Otherwise `OnFrame` would aim at the followed object again and overwrite this spot.
    followTargetTransform = nullptr;
    smooth = smoothly;
    changeOrientation = false;
    AimAt(target);
}

void ZCameraBehavior::SetFollowObject(Node& target, bool smoothly, bool turnWithTarget) {
    smooth = smoothly;
    changeOrientation = turnWithTarget;
    // The body is looked up only when the target changes, so a sentence can repeat the action
    // every frame at little cost.
    if (std::exchange(followTargetTransform, &target) != &target)
        followedBody = target.GetComponent<RigidBody>();
}

bool ZCameraBehavior::IsFollowingObject(const ZObject& object) const {
    return followTargetTransform == &object.GetNode();
}

float ZCameraBehavior::TargetVelocity() const {
    // `SetCameraPosition` clears the target but leaves `followedBody`, so both are tested.
    return followTargetTransform && followedBody ? glm::length(followedBody->Velocity()) : 0;
}

void ZCameraBehavior::AimAt(const Node& target) {
    moveToPosition = target.LocalPosition();
    moveToEulerAngles = {0, 0, target.Angle()};
}

void ZCameraBehavior::MoveTo(Vec2 position) {
    // Keeps the node's z, so a target's depth never moves the camera nearer or farther.
    GetNode().SetLocalPosition({position, GetNode().LocalPosition().z});
}

void ZCameraBehavior::OnFrame() {
    if (!IsPlaying())
        return;
    if (followTargetTransform)
        AimAt(*followTargetTransform);

    Node& node = GetNode();
    const float angle = changeOrientation ? moveToEulerAngles.z : 0;
    const float seconds = Time::Delta();
    if (!smooth) {
        MoveTo(moveToPosition);
        node.SetAngle(angle);
    } else if (seconds > 0) {
        // At 60 frames a second this closes a twelfth of the remaining angle each frame.
        node.SetAngle(LerpAngle(node.Angle(), angle, seconds * 5));
        // A target that physics moves is chased in the physics steps instead, so that it does not jitter.
        if (TargetVelocity() == 0) {
            const Vec3 here = node.LocalPosition();
            MoveTo({SmoothDamp(here.x, moveToPosition.x, camPosSmoothVelocity.x, SmoothTime, seconds),
                    SmoothDamp(here.y, moveToPosition.y, camPosSmoothVelocity.y, SmoothTime, seconds)});
        }
    }
}

void ZCameraBehavior::OnPhysicsStep() {
    // The counterpart of the zero-speed test in `OnFrame`: for a given speed only one of the two
    // glides the camera.
    if (const float speed = TargetVelocity(); speed > 0 && smooth && IsPlaying())
        PhysicsFollowMove(speed);
}

void ZCameraBehavior::PhysicsFollowMove(float speed) {
    // The share of the distance covered grows with the target's speed: a step of 0.02 s at speed
    // 10 covers a fifth of it.
    if (followTargetTransform)
        MoveTo(Lerp(GetNode().LocalPosition(), followTargetTransform->LocalPosition(), World::PhysicsStep * speed));
}

} // namespace zavvo
