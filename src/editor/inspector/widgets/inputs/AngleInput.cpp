/*
 * Keeps the direction of a dial's arrow in whole degrees. Drags and arrow keys go through
 * SetValue, which shows the angle and then reports it, while Show leaves updateCallback alone.
 * `released` marks the end of a gesture.
 */
#include "editor/inspector/widgets/inputs/AngleInput.h"

#include "editor/inspector/Edits.h"
#include "engine/math/Math.h"
#include "engine/values/Numbers.h"

namespace zavvo {

float AngleInput::GetValue() const {
    // An arrow at 0 gives 0 - 90 = -90, which wraps to 270.
    return WrapAngle(static_cast<float>(angle) - RestAngle);
}

void AngleInput::Show(float degrees) {
    angle = RoundToInt(degrees);
    emit changed();
}

void AngleInput::SetValue(float degrees) {
    Show(degrees);
    updateCallback(degrees);
}

void AngleInput::OnPointerDown(QPointF point) {
    Edits::BlockPan(true);
    OnDrag(point);
}

void AngleInput::OnDrag(QPointF point) {
    SetValue(WrapAngle(AngleOf({point.x(), -point.y()})));
}

void AngleInput::OnPointerUp() {
    Edits::BlockPan(false);
    released();
}

void AngleInput::Nudge(int degrees) {
    SetValue(WrapAngle(static_cast<float>(angle) + static_cast<float>(degrees)));
    released();
}

} // namespace zavvo
