#pragma once

#include "engine/math/AnimationCurve.h"

namespace zavvo {

/// Positions are pixels with y up, from where the window's face puts it; angles are degrees.
enum class ClipProperty {
    PositionX,
    PositionY,
    PositionZ,
    EulerAnglesX,
    EulerAnglesY,
    EulerAnglesZ,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    Opasity,
    Scale,
    AnchoredPositionX,
    AnchoredPositionY
};

struct CurveAnimationProperty {
    ClipProperty Property;
    AnimationCurve Curve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Init() { *this = {Property}; }
    float GetMaxTime() const { return Curve.EndTime(); }
    float Evaluate(float time) const { return Curve.Evaluate(time); }
};

struct AnimationClip {
    std::vector<CurveAnimationProperty> AnimationProperty;

    /// When the last curve ends.
    float TimeDuration() const;
    bool PropertyExist(ClipProperty property) const;
    /// Those of the list that no curve drives yet.
    std::vector<ClipProperty> GetAvailableProperty(std::vector<ClipProperty> list) const;
};

/// How a window comes and goes.
struct WindowClips {
    AnimationClip open;
    AnimationClip close;

    /// For a window whose inner windows do the moving.
    static WindowClips None() { return {}; }
    static WindowClips Fade();
    /// Fades and grows into place.
    static WindowClips Pop();
    /// Fades and slides into place from so many pixels to the right of it and above it.
    static WindowClips Slide(float right, float up);
};

} // namespace zavvo
