#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Keeps the middle of its object within the game's frame: it is held at the edge, or comes back in at the other side.
class ZStayInFrameBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZStayInFrameBehavior",
                                                     .name = "Stay In Frame",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_bound.png",
                                                     .shelf = {.category = "Movement"}};

    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;
    void OnFrame() override;

    /// In pixels of the screen, whose width it may exceed by a little.
    Rect MeasureFrame() const;
    void Wrap(const Rect& frame, const Camera& camera);
    void Hold(const Rect& frame, const Camera& camera);
    void React(Vec2 normal);

    std::uint64_t firstEnforcedFrame = 0;
};

} // namespace zavvo
