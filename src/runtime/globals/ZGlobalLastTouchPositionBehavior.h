#pragma once

#include "runtime/globals/GlobalBehavior.h"

namespace zavvo {

/// The built-in variable "Last Touch Coord": where the player last touched or clicked, in metres. It also recognises
/// the touches and swipes that the System behaviour's conditions ask about.
class ZGlobalLastTouchPositionBehavior final : public ZGlobalSystemBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZGlobalLastTouchPositionBehavior",
                                                     .name = "Last Touch Coord",
                                                     .version = {1, 0, 0},
                                                     .attributes = Unserializable};

    /// The pixels that a drag must exceed to be a swipe.
    static constexpr float SwipeSensitivity = 90;

    /// Clears the swipe flags.
    void ResetTouches() { IsSwipeUp = IsSwipeDown = IsSwipeRight = IsSwipeLeft = false; }

    Value RawValue() override { return lastTouch; }
    void RuntimeToggledLogic() override;

    /// Each holds for one frame, except `IsTouchHeld`, which holds from a press's second frame until its release.
    bool IsTouchDown = false;
    bool IsTouchHeld = false;
    bool IsTouchUp = false;
    bool IsSwipeUp = false;
    bool IsSwipeDown = false;
    bool IsSwipeRight = false;
    bool IsSwipeLeft = false;

private:
    void BehaviorSetup() override;
    void OnFrame() override;
    FrameOrder Order() const override { return FrameOrder::Input; }

    void TrackTouch();
    void TrackSwipe();

    Vec3 lastTouch{0};
    /// Where the drag began, in pixels, while it can still become a swipe.
    std::optional<Vec2> startTouch;
};

} // namespace zavvo
