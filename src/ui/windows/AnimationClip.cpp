/*
 * Describes how a window opens and closes, as one curve for each animated property. The ready-made
 * pairs build on each other: `Pop` and `Slide` start from `Fade` and add their own curves through
 * `With`.
 */
#include "ui/windows/AnimationClip.h"

#include <algorithm>

namespace zavvo {
namespace {

constexpr float ClipSeconds = 0.16f;

// Adds mirrored curves, so closing retraces opening: for a fade, opacity runs 0 to 1 and then 1 to
// 0.
WindowClips With(WindowClips clips, ClipProperty property, float closed, float open) {
    clips.open.AnimationProperty.push_back({property, AnimationCurve::EaseInOut(0, closed, ClipSeconds, open)});
    clips.close.AnimationProperty.push_back({property, AnimationCurve::EaseInOut(0, open, ClipSeconds, closed)});
    return clips;
}

} // namespace

// The longest curve decides; a clip without curves lasts 0.
float AnimationClip::TimeDuration() const {
    float end = 0;
    for (const CurveAnimationProperty& curve : AnimationProperty)
        end = std::max(end, curve.GetMaxTime());
    return end;
}

bool AnimationClip::PropertyExist(ClipProperty property) const {
    return std::ranges::count(AnimationProperty, property, &CurveAnimationProperty::Property) > 0;
}

// Returns what can still be added: a clip that animates only `Scale` removes just that from the
// list.
std::vector<ClipProperty> AnimationClip::GetAvailableProperty(std::vector<ClipProperty> list) const {
    std::erase_if(list, [this](ClipProperty property) { return PropertyExist(property); });
    return list;
}

WindowClips WindowClips::Fade() {
    return With({}, ClipProperty::Opasity, 0, 1);
}

WindowClips WindowClips::Pop() {
    return With(Fade(), ClipProperty::Scale, 0.9f, 1);
}

// The arguments are the closed position's offset: with 100 and 0 the window starts 100 to the
// right and ends at 0.
WindowClips WindowClips::Slide(float right, float up) {
    return With(With(Fade(), ClipProperty::AnchoredPositionX, right, 0), ClipProperty::AnchoredPositionY, up, 0);
}

} // namespace zavvo
