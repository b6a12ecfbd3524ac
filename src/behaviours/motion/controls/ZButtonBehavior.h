#pragma once

#include "behaviours/motion/controls/LabelledControlBehavior.h"
#include "engine/input/PointerHandler.h"

namespace zavvo {

/// A push button, which shrinks a little while it is held. Sentences hear of presses through the base behaviour's
/// touch conditions.
class ZButtonBehavior final : public LabelledControlBehavior, public PointerHandler {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZButtonBehavior",
                                                     .name = "Button",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Interface,
                                                     .icon = "GUIElements/B_UIbutton.png",
                                                     .chipIcon = "GUIElements/B_UIbutton"};

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { onUpScale = GetNode().LocalScale(); }

private:
    void BehaviorSetup() override;
    void Apply(Symbol name) override;
    void ApplyDepth();

    /// A running animation is given the new ends, and keeps its clock.
    void TweenTo(Vec3 scale);
    Task ScaleTween();

    /// The object's scale when play started.
    Vec3 onUpScale{1};
    Vec3 tweenStartingScale{1};
    Vec3 tweenTargetScale{1};
    TaskHandle tween;
};

} // namespace zavvo
