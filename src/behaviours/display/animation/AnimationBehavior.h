#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// The base of the fade, the transition and the tweens. It runs one animation at a time, for "Speed" seconds, and
/// tells sentences how far that is.
class AnimationBehavior : public ZBehavior {
public:
    /// The first and the last are true for one frame.
    bool TransitionStarted() const { return thisFrame.started; }
    bool Transitioning() const { return transitioning; }
    bool TransitionComplete() const { return thisFrame.ended; }

    /// Leaves everything as the last step showed it, and reports no end.
    void StopAnimation();

    void OnFrame() final { thisFrame = std::exchange(sinceLastFrame, {}); }
    void OnDisable() final { StopAnimation(); }

protected:
    enum class Start { AtOnce, AfterPhysicsStep };
    /// Whether `ShowStep` gets the share of the time that has passed, or that is left.
    enum class Clock { Elapsed, Remaining };

    /// Does nothing while an animation runs; one that is still waiting for its start is replaced.
    void RunAnimation(Start start, Clock clock);

    virtual void BeginAnimation() {}
    /// Once a frame. The last `share` may lie beyond the end.
    virtual void ShowStep(float share) = 0;
    /// In the frame after the last step.
    virtual void EndAnimation() {}

    void AddProgressConditions();

    /// A clone starts at the size that its source had before it played any animation.
    void RememberScale() { originalScale = GetNode().LocalScale(); }
    void TakeScaleOf(const ZBehavior& source);

private:
    struct Edges {
        bool started = false;
        bool ended = false;
    };

    Task Animate(Start start, Clock clock, float seconds);

    TaskHandle animation;
    bool transitioning = false;
    Edges sinceLastFrame;
    Edges thisFrame;
    Vec3 originalScale{1};
};

} // namespace zavvo
