/*
 * Builds the stock window clips and answers questions about a clip's curves. Each effect passes
 * through `With`, which adds one curve to the open clip and its reverse to the close clip, so
 * effects are stacked by nesting calls.
 */
#include "ui/windows/QVL_AnimationClip.h"

#include <algorithm>

namespace zavvo {
namespace {

constexpr float ClipSeconds = 0.16f;

WindowClips With(WindowClips clips, QVL_ClipProperty property, float closed, float open) {
    clips.open.AnimationProperty.push_back({property, AnimationCurve::EaseInOut(0, closed, ClipSeconds, open)});
    clips.close.AnimationProperty.push_back({property, AnimationCurve::EaseInOut(0, open, ClipSeconds, closed)});
    return clips;
}

} // namespace

float QVL_AnimationClip::TimeDuration() const {
    // Starting from 0 gives a clip without curves a length of 0.
    float end = 0;
    for (const QVL_CurveAnimationProperty& curve : AnimationProperty)
        end = std::max(end, curve.GetMaxTime());
    return end;
}

bool QVL_AnimationClip::PropertyExist(QVL_ClipProperty property) const {
    return std::ranges::count(AnimationProperty, property, &QVL_CurveAnimationProperty::Property) > 0;
}

std::vector<QVL_ClipProperty> QVL_AnimationClip::GetAvailableProperty(std::vector<QVL_ClipProperty> list) const {
    std::erase_if(list, [this](QVL_ClipProperty property) { return PropertyExist(property); });
    return list;
}

WindowClips WindowClips::Fade() {
    return With({}, QVL_ClipProperty::Opasity, 0, 1);
}

WindowClips WindowClips::Pop() {
    // Opening scales from 0.9 to 1 while opacity goes from 0 to 1; closing goes back, both over
    // 0.16 of clip time.
    return With(Fade(), QVL_ClipProperty::Scale, 0.9f, 1);
}

WindowClips WindowClips::Slide(float right, float up) {
    return With(With(Fade(), QVL_ClipProperty::AnchoredPositionX, right, 0), QVL_ClipProperty::AnchoredPositionY, up,
                0);
}

} // namespace zavvo
