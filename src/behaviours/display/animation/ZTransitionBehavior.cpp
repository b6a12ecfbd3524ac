/*
 * Moves an object between its present pose and one that is off the screen or nearly without size.
 * RunTransition starts the shared animation; BeginAnimation then works out both poses, ShowStep
 * blends them, and EndAnimation leaves the renderers on after an entrance and off after an exit.
 * An entrance that runs on start is hidden first and shown again by BeginAnimation, once it stands
 * at its first pose. Stopping skips EndAnimation, so StopTransition makes the object visible
 * itself.
 */
#include "behaviours/display/animation/ZTransitionBehavior.h"

#include "behaviours/display/animation/Easing.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/infra/Extensions.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

struct Transition {
    std::string_view name;
    bool isEntrance;
    /// The edge of the screen that it crosses. One that crosses none grows or shrinks.
    Vec2 side{0};
    // Added to the object's own angle to give the pose at the far end.
    float turn = 0;
};

// The order is that of the choices in the property, and the first is its default. FindKind looks
// up the stored choice by these names, so a renamed one is no longer found.
constexpr Transition Transitions[] = {
    {"In from left", true, {-1, 0}},
    {"In from right", true, {1, 0}},
    {"In from top", true, {0, 1}},
    {"In from bottom", true, {0, -1}},
    {"Scale in", true},
    {"Spin in", true, {0, 0}, -180},
    {"Out to left", false, {-1, 0}},
    {"Out to right", false, {1, 0}},
    {"Out to top", false, {0, 1}},
    {"Out to bottom", false, {0, -1}},
    {"Scale out", false},
    {"Spin out", false, {0, 0}, -180},
};

constexpr float TinyScale = 0.0001f;

// Null for a name that is not in the table; the callers then leave the object visible and in
// place.
const Transition* FindKind(const Value& name) {
    const Transition* kind = std::ranges::find(Transitions, name.ToText(), &Transition::name);
    return kind == std::end(Transitions) ? nullptr : kind;
}

} // namespace

void ZTransitionBehavior::BehaviorSetup() {
    Identify();

    TextList kinds;
    for (const Transition& kind : Transitions)
        kinds.emplace_back(kind.name);
    AddProperty("Transition", Choice("lbl_dsp_transition", kinds, kinds.front()));
    AddProperty("Style", Choice("lbl_dsp_style", {"None", "Bouncy", "Elastic", "Back", "Strong"}, "None"));
    AddProperty("Speed", Slider("lbl_dsp_speed", 0.5f).Range(0.25f, 10).Step(0.25f).Units("s"));
    AddProperty("Move on start", Toggle("lbl_dsp_move_start", true));

    AddAction("RunTransition", Plain("lbl_dsp_run_transition"), &ZTransitionBehavior::RunTransition);
    AddProgressConditions();
    RememberScale();
}

void ZTransitionBehavior::RuntimeToggledLogic() {
    if (!behaviorRunning)
        return StopTransition();
    // Has to come before MoveOnStart, since an entrance such as "Scale in" goes on to shrink the
    // object.
    RememberScale();
    MoveOnStart();
}

void ZTransitionBehavior::PrepareForOutOfPool(ZBehavior& source) {
    // The source may be in the middle of a transition, so its remembered scale is taken and not
    // the present one.
    TakeScaleOf(source);
    if (Get("Transition") == Value("Spin in")) {
        SetVisible(false);
        CallLater(0.3f, [this] { SetVisible(true); });
    }
    // A clone that has been used before never left play mode.
    if (behaviorRunning)
        MoveOnStart();
}

void ZTransitionBehavior::MoveOnStart() {
    if (!Get("Move on start").ToBool())
        return;
    // The animation waits for a physics step, and until then the object would be seen at the place
    // where it is meant to arrive.
    if (const Transition* kind = FindKind(Get("Transition")); kind && kind->isEntrance)
        SetVisible(false);
    RunTransition();
}

void ZTransitionBehavior::StopTransition() {
    StopAnimation();
    SetVisible(true);
}

void ZTransitionBehavior::SetVisible(bool visible) {
    for (Renderer* renderer : GetNode().GetComponentsInTree<Renderer>()) {
        // A child named "Touch Effect" keeps its own state, but the object itself is switched even
        // if it has that name.
        if (&renderer->GetNode() == &GetNode() || renderer->GetNode().Name() != "Touch Effect")
            renderer->SetEnabled(visible);
    }
    // Comes after the loop, which could otherwise switch on again what is disabled here.
    for (IHasBackingImage* control : GetNode().GetComponentsInTree<IHasBackingImage>())
        control->DisableSpriteImageComponent();
}

void ZTransitionBehavior::BeginAnimation() {
    const Node& node = GetNode();
    // Both ends start as the present pose, and only the far one is changed below. For "In from
    // left" at (3, 1), `to` stays (3, 1) and `from` moves beyond the left edge.
    from = to = {node.Position(), node.Angle(), node.LocalScale()};
    SetVisible(true);

    const Transition* kind = FindKind(Get("Transition"));
    visibleInEndedState = !kind || kind->isEntrance;
    if (!kind)
        return;
    Pose& away = kind->isEntrance ? from : to;
    away.angle += kind->turn;
    if (kind->side == Vec2(0))
        away.scale = {TinyScale, TinyScale, away.scale.z};
    else
        away.position = OffScreen(kind->side);
    Place(from);
}

void ZTransitionBehavior::ShowStep(float remaining) {
    // The weight is the share of `from`. For "Spin in" at angle 30 the ends are -150 and 30, and a
    // weight of 0.5 gives -60. The flag also tells entrance from exit, as BeginAnimation set it.
    const float weight = Easing::Transition(remaining, Get("Style").ToText(), visibleInEndedState);
    Place({Lerp(to.position, from.position, weight), Lerp(to.angle, from.angle, weight),
           Lerp(to.scale, from.scale, weight)});
}

void ZTransitionBehavior::Place(const Pose& pose) {
    GetNode().SetPosition(pose.position);
    GetNode().SetAngle(pose.angle);
    GetNode().SetLocalScale(pose.scale);
}

// Takes the first source that exists: a renderer on the node itself that is not a line, the
// collider of the base behaviour, or the enabled colliders together. With none of these it is a
// rectangle without size at the object's position.
Rect ZTransitionBehavior::Bounds() const {
    const Node& node = GetNode();
    for (const Renderer* renderer : node.GetComponents<Renderer>()) {
        if (!dynamic_cast<const LineRenderer*>(renderer))
            return renderer->Bounds();
    }
    const auto* base = node.GetComponent<ZBaseBehavior>();
    if (base && base->ObjectCollider())
        return base->ObjectCollider()->Bounds();

    // The owner of a linked group has a piece for each member.
    Rect bounds = Rect::Around(node.Position(), Vec2(0));
    for (const Collider* piece : node.GetComponents<Collider>()) {
        if (piece->Enabled())
            bounds = bounds.United(piece->Bounds());
    }
    return bounds;
}

Vec2 ZTransitionBehavior::OffScreen(Vec2 side) const {
    const Camera* overlay = environmentManager->View().UICamera();
    // The edge must be that of the camera that draws the object, so the overlay camera counts only
    // for layers that it draws.
    const Camera& camera =
        overlay && overlay->Draws(GetNode().Layer()) ? *overlay : *environmentManager->View().SceneCamera();
    const Vec2 size = Extensions::ToScreenSpace(Bounds(), camera).Size();
    const int axis = side.x != 0 ? 0 : 1;

    Vec2 pixel = camera.WorldToScreen(GetNode().Position());
    // Uses the whole size and not half, so the object is clear of the edge wherever its origin
    // lies within its bounds. On a screen 1000 pixels wide, an object of 200 goes to -200 or 1200.
    // The other axis keeps its value.
    pixel[axis] = side[axis] < 0 ? -size[axis] : camera.PixelSize()[axis] + size[axis];
    return camera.ScreenToWorld(pixel);
}

} // namespace zavvo
