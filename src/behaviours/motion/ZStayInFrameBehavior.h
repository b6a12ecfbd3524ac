#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Keeps the middle of its object within the game's frame: it is held at the edge, or comes back in at the other side.
class ZStayInFrameBehavior final : public MotionBehavior {
public:
    void RuntimeToggledLogic() override;

private:
    /// In pixels of the screen.
    struct Frame {
        Vec2 screen;
        /// May exceed the screen's.
        float width;
        /// What lies outside the frame on the left, and at the bottom and the top.
        float offset;
        float vertOffset;
    };

    void BehaviorSetup() override;
    void OnFrame() override;

    Frame MeasureFrame() const;
    void Wrap(const Frame& frame, const Camera& camera);
    void Hold(const Frame& frame, const Camera& camera);
    void React(Vec2 normal);

    std::uint64_t firstEnforcedFrame = 0;
};

} // namespace zavvo
