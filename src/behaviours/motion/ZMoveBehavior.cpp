/*
 * Moves a body towards or away from a chosen object. Each frame OnFrame takes the offset to the
 * target, filters it by the permitted directions and compares it with two zones: inside the inner
 * one only "ExactPos" moves the object, and between the two translateVector is set. Without
 * "Physics" that vector becomes the body's velocity; with it, OnFrame brakes the body and
 * OnPhysicsStep applies the vector as a force.
 */
#include "behaviours/motion/ZMoveBehavior.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

/// The share of `velocity` that does not pass the end of `offset` within a frame.
float ApproachFactor(Vec2 velocity, Vec2 offset) {
    if (velocity == Vec2(0))
        return 1;
    // The larger component is never zero here, so the division is sound. At 60 frames a second, a
    // velocity of 10 with 0.1 left to go gives 60 * 0.1 / 10 = 0.6, and the slowed body covers
    // just that 0.1 in a frame.
    const int axis = std::abs(velocity.x) >= std::abs(velocity.y) ? 0 : 1;
    return Clamp01(World::FramesPerSecond * offset[axis] / velocity[axis]);
}

} // namespace

void ZMoveBehavior::BehaviorSetup() {
    IdentifyMotion();
    physicsEnabled = true;

    AddActive();

    const auto targets = [](Symbol label) { return OtherObjectChoice(label).Hint(&EditorHints::allowNone, true); };
    AddProperty("Object", targets("lbl_dsp_obj"));
    AddAction("SetObject", targets("lbl_dsp_set_obj"),
              [](ZMoveBehavior& self, ZSceneObject& target) { self.SetProperty("Object", target.Name()); });
    AddCondition("IsFollowingObject", targets("lbl_dsp_is_obj"),
                 [](ZMoveBehavior& self, ZSceneObject& target) { return self.Target() == &target; });

    AddSpeed(0.5f);

    AddProperty("Rotate", Toggle("lbl_dsp_rotate", false));
    AddAction("SetRotate", Toggle("lbl_dsp_set_rotate", false), Sets("Rotate"));
    AddCondition("DoesRotate", Toggle("lbl_dsp_rotate"), Equals("Rotate"));
    AddProperty("Physics", Toggle("lbl_dsp_physics", false));

    const TextList senses{"Towards", "Away"};
    AddProperty("Direction", Choice("lbl_dsp_movement", senses, senses.front()));
    AddAction("SetDirection", Choice("lbl_dsp_set_movement", senses, senses.front()), Sets("Direction"));
    AddCondition("IsDirection", Choice("lbl_dsp_movement", senses), Equals("Direction"));

    const TextList filters = DirectionFilterNames();
    AddProperty("Directions", Choice("lbl_dsp_dir", filters, filters.front()));
    AddAction("SetDirections", Choice("lbl_dsp_set_dir", filters, filters.front()), Sets("Directions"));
    AddCondition("IsDirections", Choice("lbl_dsp_dir", filters), Equals("Directions"));

    AddZones();

    AddProperty("ExactPos", Toggle("lbl_dsp_exactpos", false));
    AddAction("SetExactPos", Toggle("lbl_dsp_set_exactpos", false), Sets("ExactPos"));
    AddCondition("IsExactPos", Toggle("lbl_dsp_exactpos"), Equals("ExactPos"));
}

void ZMoveBehavior::AddZones() {
    static const SharedTable Zones = SliderHints(0.1f, 50, 0.05f, "m", {.infinite = true});

    AddProperty("Active Zone", Slider("lbl_dsp_active_zone", 10.f).With(Zones));
    AddAction("SetActiveZone", Slider("lbl_dsp_set_active_zone", 10.f).With(Zones), Sets("Active Zone"));
    AddCondition("IsActiveZoneGreaterThan", Slider("lbl_dsp_active_gr").With(Zones), IsAbove("Active Zone"));
    AddCondition("IsActiveZoneLessThan", Slider("lbl_dsp_active_ls").With(Zones), IsBelow("Active Zone"));

    AddProperty("Inactive Zone", Slider("lbl_dsp_inactive_zone", 0.25f).With(Zones));
    AddAction("SetInactiveZone", Slider("lbl_dsp_set_inactive_zone", 0.25f).With(Zones), Sets("Inactive Zone"));
    AddCondition("IsInactiveZoneGreaterThan", Slider("lbl_dsp_inactive_gr").With(Zones), IsAbove("Inactive Zone"));
    AddCondition("IsInactiveZoneLessThan", Slider("lbl_dsp_inactive_ls").With(Zones), IsBelow("Inactive Zone"));
}

void ZMoveBehavior::PropertyUpdated(Symbol name) {
    // While the behaviour is not at work, OnFrame returns before it sets a velocity, so the last
    // one is cleared here or the body would drift on.
    if (name == "Active" && !IsOn(name)) {
        translateVector = Vec2(0);
        rigidbody->SetVelocity({0, 0});
    }
}

void ZMoveBehavior::RuntimeToggledLogic() {
    rigidbody->SetFreezeRotation(true);
    translateVector = Vec2(0);
    brakeX = brakeY = {};
}

ZObject* ZMoveBehavior::Target() {
    const std::string_view name = Chosen("Object");
    if (name == "None")
        return nullptr;
    // The found object is kept between calls. Comparing its name makes a new choice of "Object"
    // take effect at the next call.
    if (!lastTarget || !lastTarget->GetNode().IsActive() || lastTarget->GetNode().Name() != name)
        lastTarget = environmentManager->GetObject(name);
    return lastTarget;
}

Vec3 ZMoveBehavior::OffsetTo(const Node& other) const {
    const Node& node = GetNode();
    if (CameraOf(node) == CameraOf(other))
        return other.Position() - node.Position();
    // Positions under different cameras cannot be subtracted directly, so each goes through its
    // own camera to the screen and back through the scene camera. The z values are kept as they
    // are.
    const auto seen = [this](const Node& each) {
        const Vec2 pixel = CameraOf(each)->WorldToScreen(each.Position());
        return Vec3(environmentManager->View().SceneCamera()->ScreenToWorld(pixel), each.Position().z);
    };
    return seen(other) - seen(node);
}

bool ZMoveBehavior::IsWithin(Symbol zone, Vec2 offset) const {
    // The zone is a square, not a circle: with a zone of 5 metres, an offset of (4, 4) metres is
    // inside although it is about 5.7 long.
    return std::max(std::abs(offset.x), std::abs(offset.y)) < Number(zone) * World::UnitsPerMetre;
}

void ZMoveBehavior::MoveBy(Vec2 metres) {
    ZBaseBehavior& base = ThisSceneObject()->BaseBehavior();
    base.InvokeMethod("MoveRight", metres.x);
    base.InvokeMethod("MoveUp", metres.y);
}

void ZMoveBehavior::OnFrame() {
    translateVector = Vec2(0);
    const ZObject* target = IsAtWork() ? Target() : nullptr;
    if (!target)
        return;

    RigidBody& body = *rigidbody;
    const Vec3 fullOffset = OffsetTo(target->GetNode());
    const Vec2 offset = Filtered(fullOffset, ToDirectionFilter(Get("Directions")));
    if (IsWithin("Inactive Zone", offset)) {
        // translateVector is still zero in this branch, so MoveBy alone closes the remaining gap.
        if (IsOn("ExactPos"))
            MoveBy(offset / World::UnitsPerMetre);
    } else if (IsWithin("Active Zone", offset)) {
        const float speed = Number("Speed");
        const float sense = Chosen("Direction") == "Away" ? -1 : 1;
        // A difference in z takes its share of the length: an offset of (3, 0) with a z of 4
        // leaves 0.6 of the speed in the plane.
        translateVector = Normalized(Vec3(offset, fullOffset.z)) * speed * sense * World::UnitsPerMetre;
        if (IsOn("Rotate"))
            TurnToFace(GetNode(), body.Velocity(), speed);
    }

    if (IsOn("Physics"))
        return body.SetVelocity({brakeX.Slow(body.Velocity().x), brakeY.Slow(body.Velocity().y)});
    // Moving away has no end point to overshoot, and its velocity runs against the offset, so the
    // factor would be clamped to 0 and hold the body still.
    if (Chosen("Direction") == "Towards")
        translateVector *= ApproachFactor(translateVector, offset);
    body.SetVelocity(translateVector);
}

void ZMoveBehavior::OnPhysicsStep() {
    // OnFrame zeroes the vector before it looks for a target, so without one the force is zero.
    if (behaviorRunning && IsOn("Physics"))
        rigidbody->AddForce(translateVector);
}

} // namespace zavvo
