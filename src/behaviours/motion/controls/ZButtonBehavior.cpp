/*
 * Shows a button and animates the scale of its whole object when it is pressed and released. Each
 * press or release sets the ends of one shared animation, which reads them again in every frame.
 * The scale to return to is taken when play is toggled, so presses never build on a scale that is
 * already reduced.
 */
#include "behaviours/motion/controls/ZButtonBehavior.h"

#include "engine/Time.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "services/resources/FontManager.h"

namespace zavvo {
namespace {

constexpr Vec3 DefaultSize{200, 50, 0};
constexpr float PressedScale = 0.9f;
constexpr float TweenDuration = 0.1f;

} // namespace

void ZButtonBehavior::BehaviorSetup() {
    Identify();
    AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    AddCategoryIcon("Position", "Behaviors/Position.png");

    AddProperty("Button Color", ColorPicker("lbl_dsp_button_color", Color::White()));
    AddLabelEntries("New Button");
    AddProperty("Size", VectorField("lbl_dsp_size", DefaultSize));
    AddDepthIndex();

    CreateImageAndLabel(CreateCanvas("ButtonCanvas"), FontManager::I().defaultButton, DefaultSize);
}

void ZButtonBehavior::Apply(Symbol name) {
    if (name == "Button Color") {
        sprite->SetColor(Get(name).ToColor());
    } else if (name == "Size") {
        sprite->SetSize(Get(name).ToVec3(DefaultSize));
        UpdateBounds();
    } else if (name == "Depth Index") {
        ApplyDepth();
    } else {
        LabelledControlBehavior::Apply(name);
    }
}

void ZButtonBehavior::ApplyDepth() {
    // A depth held as text is parsed and stored again as a number, and the sorting order is left
    // to that new value. Text that is not a number changes nothing.
    if (const std::string* text = Get("Depth Index").As<std::string>()) {
        if (const std::optional<float> number = ParseFloat(TrimEnd(*text, "|")))
            SetProperty("Depth Index", *number);
        return;
    }
    const int order = SortingOrderOf(Get("Depth Index").ToInt());
    sprite->SetSortingOrder(order);
    // One above the image, so that the label is drawn over it.
    label->SetSortingOrder(order + 1);
}

void ZButtonBehavior::RuntimeToggledLogic() {
    // An animation that outlived the game would change the project.
    tween.Stop();
    // Read after the animation has stopped, so that no further step of it can alter the scale.
    onUpScale = GetNode().LocalScale();
}

void ZButtonBehavior::OnPointerDown(const PointerEvent&) {
    if (!behaviorRunning)
        return;
    // A press during an animation starts again from full size: with a scale of 1, it goes from 1
    // to 0.9.
    GetNode().SetLocalScale(onUpScale);
    TweenTo(onUpScale * PressedScale);
    Play();
}

void ZButtonBehavior::OnPointerUp(const PointerEvent&) {
    if (behaviorRunning)
        TweenTo(onUpScale);
}

void ZButtonBehavior::TweenTo(Vec3 scale) {
    tweenStartingScale = GetNode().LocalScale();
    tweenTargetScale = scale;
    // A second task would write the same scale in the same frames. With the one clock, a release
    // 0.04 seconds into a press has 0.06 seconds left to run.
    if (!tween.IsRunning())
        tween = StartTask(ScaleTween());
}

Task ZButtonBehavior::ScaleTween() {
    for (float elapsed = 0; elapsed < TweenDuration; elapsed += Time::Delta()) {
        GetNode().SetLocalScale(glm::mix(tweenStartingScale, tweenTargetScale, elapsed / TweenDuration));
        co_await Wait::NextFrame();
    }
    // The loop ends without having drawn the last position, so the exact target is set here.
    GetNode().SetLocalScale(tweenTargetScale);
}

} // namespace zavvo
