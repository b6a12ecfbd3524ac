/*
 * Gives a body an upward velocity on a key or button press while short rays at its base find
 * ground. RuntimeToggledLogic clears the state and starts SetUpButton, which after a delay turns
 * on gravity, fixes the rotation and arms the key. From then on OnFrame reads the input and starts
 * jumps, while OnPhysicsStep refreshes the ground state and the layer used for rising through
 * platforms. A jump zeroes startJumpTimer, which holds the probes back for a moment.
 */
#include "behaviours/motion/ZJumpBehavior.h"

#include "behaviours/motion/ZJumpThroughBehavior.h"
#include "behaviours/motion/ZPhysicsBehavior.h"
#include "behaviours/motion/onscreen/JumpButton.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/infra/Constants.h"

namespace zavvo {
namespace {

// Gives nullopt for "None" and for other names not in the table, which leaves OnFrame without a
// key to check.
std::optional<KeyCode> KeyOf(std::string_view control) {
    constexpr std::pair<std::string_view, KeyCode> Keys[] = {
        {"Space", KeyCode::Space}, {"Up Arrow", KeyCode::UpArrow}, {"Enter", KeyCode::Return}, {"W", KeyCode::W}};
    for (const auto& [name, key] : Keys) {
        if (name == control)
            return key;
    }
    return std::nullopt;
}

/// Where the left and the right probe start: just within the sides, so as to miss a wall, and a little beyond the top
/// (`end` 1) or the bottom (-1).
std::array<Vec2, 2> ProbeOrigins(const Rect& bounds, float end) {
    // A ray along a side would find a wall that the body leans on, into which a round body even sinks on impact.
    constexpr float Inset = 0.2f;
    // For a box 1 wide and 2 high, the probes start 1.1 from the centre, so 0.1 outside the box,
    // and 0.3 to either side of the middle.
    const Vec2 middle = bounds.Center() + Vec2(0, end * 0.55f * bounds.height);
    const Vec2 aside(bounds.width / 2 - Inset, 0);
    return {middle - aside, middle + aside};
}

} // namespace

void ZJumpBehavior::BehaviorSetup() {
    IdentifyMotion();
    physicsEnabled = true;

    AddProperty("SetHeight", Slider("lbl_dsp_height", 50.f));
    AddAction("SetHeight", Slider("lbl_dsp_height", 50.f), Sets("SetHeight"));
    AddProperty("Default Control", Choice("lbl_dsp_controls", {"Space", "Up Arrow", "Enter", "W", "None"}, "Space"));
    AddAction("Jump", Slider("lbl_dsp_jump"), &ZJumpBehavior::Jump);

    AddCondition("JumpedOn", ObjectOrClassChoice("lbl_dsp_jumped"),
                 [](ZJumpBehavior& self, ZObject& ground) { return self.collidedWithObject == &ground; });
    AddCondition("StartedJump", Plain("lbl_dsp_jump_start"),
                 [](ZJumpBehavior& self) { return self.updateStartedJump; });
    AddCondition("FinishedJump", Plain("lbl_dsp_jump_finish"),
                 [](ZJumpBehavior& self) { return self.updateFinishedJump; });
    AddCondition("TouchingGround", Plain("lbl_dsp_jump_touch"), [](ZJumpBehavior& self) { return self.onGround; });

    AddProperty("Color", ColorPicker("lbl_dsp_button_color", Color::White()));
    AddProperty("ButtonActive", Toggle("lbl_dsp_button_active", true));
    AddCondition("IsButtonActive", Toggle("lbl_dsp_button_active"), Equals("ButtonActive"));
    AddAction("SetButtonActive", Toggle("lbl_dsp_set_button_active"), Sets("ButtonActive"));
}

void ZJumpBehavior::PropertyUpdated(Symbol name) {
    // The property and the action share this name, so a changed height is copied into the action's
    // info as well. There may be no such info, hence the test before it is read.
    if (name == "SetHeight" && ActionPropertyInfo(name) && ActionPropertyInfo(name)->value != Get(name))
        ChangeActionPropertyInfo(name)->value = Get(name);
    else if (name == "Default Control")
        ChooseButton();
    else if (name == "ButtonActive" && behaviorRunning && button)
        button->SetShown(IsOn(name));
    else if (name == "Color" && Get(name).IsNull())
        SetProperty(name, Color::White());
    else if (name == "Color" && behaviorRunning)
        ResetButtonColor();
}

// A button already held is kept when one control replaces another; SetUpButton gives it the new
// label.
void ZJumpBehavior::ChooseButton() {
    const std::string_view control = Chosen("Default Control");
    if (control == "None") {
        if (button)
            std::exchange(button, nullptr)->Release(*this);
    } else if (!button) {
        // Behaviours with the same control share one button, so an existing one is looked for
        // first, and Retain records this behaviour as a user of it.
        button = OnScreenControl::Find<JumpButton>(control);
        if (!button)
            button = OnScreenControl::Create<JumpButton>(control);
        button->Retain(*this);
    }
}

void ZJumpBehavior::ResetButtonColor() {
    if (button)
        button->SetColor(Get("Color").ToColor());
}

void ZJumpBehavior::PrepareForOutOfPool(ZBehavior&) {
    // The set-up gives the body its gravity and fixes its rotation a moment after play starts, and a clone that comes
    // back waits that moment as a fresh one does.
    if (!GetNode().GetComponent<ZPhysicsBehavior>()) {
        rigidbody->SetGravityScale(0);
        rigidbody->SetFreezeRotation(false);
    }
    RuntimeToggledLogic();
}

void ZJumpBehavior::RuntimeToggledLogic() {
    // A set-up still waiting from an earlier start would otherwise arm the key and change the body
    // after play has stopped.
    setupTask.Stop();
    jumpKey.reset();
    startJumpTimer = 0;
    collidedWithObject = nullptr;
    onGround = startedJump = finishedJump = updateStartedJump = updateFinishedJump = false;

    if (behaviorRunning)
        setupTask = StartTask(SetUpButton());
    else if (button)
        button->HideUnlessInUse();
}

Task ZJumpBehavior::SetUpButton() {
    co_await Wait::Seconds(OnScreenControl::AppearsAfter);

    rigidbody->SetFreezeRotation(true);
    // With a ZPhysicsBehavior on the node the gravity scale is left alone, both here and on the
    // return from the pool.
    if (!GetNode().GetComponent<ZPhysicsBehavior>())
        rigidbody->SetGravityScale(1);
    // Every toggle empties jumpKey, so the key does nothing until the wait above is over.
    jumpKey = KeyOf(Chosen("Default Control"));
    if (button) {
        button->SetLabel(std::string(Chosen("Default Control")));
        button->Appear(IsOn("ButtonActive"));
    }
}

void ZJumpBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    // Gives up what ChooseButton retained. After "None" the handle is already null.
    if (button)
        button->Release(*this);
}

void ZJumpBehavior::OnFrame() {
    if (!behaviorRunning)
        return;
    // The input is read before the flags are passed on, so a jump begun here shows in
    // updateStartedJump in the same frame.
    if (onGround && ((jumpKey && Input::WentDown(*jumpKey)) || (button && button->Pressed())))
        Jump(Number("SetHeight"));
    updateStartedJump = std::exchange(startedJump, false);
    updateFinishedJump = std::exchange(finishedJump, false);
}

// Only OnFrame asks for ground. The "Jump" action comes straight here and works in mid-air too.
void ZJumpBehavior::Jump(float height) {
    // The sideways speed is kept and the vertical one replaced: a height of 50 gives 50 / 10 * 7 =
    // 35 upwards.
    rigidbody->SetVelocity({rigidbody->Velocity().x, height / 10 * 7});
    startedJump = true;
    finishedJump = false;
    startJumpTimer = 0;

    if (button) {
        constexpr Color Dimming{0.2f, 0.2f, 0.2f, 0};
        constexpr float DimmedSeconds = 0.25f;
        button->SetColor(Get("Color").ToColor() - Dimming);
        // A second jump within the quarter second starts the wait again, so the first reset cannot
        // end its dimming early.
        colorReset.Stop();
        colorReset = CallLater(DimmedSeconds, [this] { ResetButtonColor(); });
    }
}

void ZJumpBehavior::OnPhysicsStep() {
    // The ground that the object has just left would still be found.
    constexpr float TakeOffSeconds = 0.2f;
    if (!behaviorRunning || ThisSceneObject()->BaseBehavior().Get("Hidden").ToBool())
        return;
    startJumpTimer += World::PhysicsStep;
    // RuntimeToggledLogic zeroes the timer as well, so the first probes also wait until this time
    // has passed.
    if (startJumpTimer <= TakeOffSeconds)
        return;
    const Rect bounds = ColliderBounds();
    CheckGround(bounds);
    CheckCeiling(bounds);
}

Rect ZJumpBehavior::ColliderBounds() const {
    // The owner of a linked group has a collider for each member.
    Vec2 low(INFINITY);
    // The infinities let the first collider set both corners. If none counts, low stays above high
    // and the result is an empty rectangle at the node. Colliders from 0 to 2 and from 3 to 5 give
    // one box from 0 to 5.
    Vec2 high(-INFINITY);
    for (const auto& component : GetNode().Components()) {
        if (const auto* collider = Cast<Collider>(component.get()); collider && !collider->IsPickOnly()) {
            const Rect bounds = collider->Bounds();
            low = glm::min(low, bounds.Min());
            high = glm::max(high, bounds.Max());
        }
    }
    return low.x <= high.x ? Rect::Around((low + high) / 2.f, high - low) : Rect::Around(GetNode().Position(), {0, 0});
}

void ZJumpBehavior::CheckGround(const Rect& bounds) {
    Node& node = GetNode();
    onGround = false;
    collidedWithObject = nullptr;
    for (const Vec2 origin : ProbeOrigins(bounds, -1)) {
        // The ray starts below the base and runs up into the object. With a height of 2 it covers
        // 0.55, from 0.1 below the base to 0.45 above it, so the object's own colliders can turn
        // up and are skipped.
        zavvo::Physics::RaycastAll(origin, {0, 1}, 0.25f * bounds.height + 0.05f, hits);
        for (const RayHit& hit : hits) {
            if (const Node& ground = hit.collider->GetNode(); &ground != &node) {
                onGround = finishedJump = true;
                collidedWithObject = ground.GetComponent<ZObject>();
            }
        }
    }
    if (onGround && node.Layer() == PassingThroughLayer)
        node.SetLayer(Constants::SceneDefaultLayer);
}

void ZJumpBehavior::CheckCeiling(const Rect& bounds) {
    Node& node = GetNode();
    if (node.Layer() != Constants::SceneDefaultLayer)
        return;
    for (const Vec2 origin : ProbeOrigins(bounds, 1)) {
        zavvo::Physics::RaycastAll(origin, {0, -1}, 0.5f * bounds.height, hits);
        // The ray runs down from just above the top, so no hit, or the object itself as the first
        // one, means that this side is free.
        if (hits.empty() || &hits.front().collider->GetNode() == &node)
            continue;
        if (hits.front().collider->GetNode().GetComponent<ZJumpThroughBehavior>())
            node.SetLayer(PassingThroughLayer);
        // The first probe to meet another object settles the matter, jump-through platform or not,
        // and the other is not cast.
        return;
    }
}

} // namespace zavvo
