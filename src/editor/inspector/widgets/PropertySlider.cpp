/*
 * Translates between the stored value and the slider's position: PositionOf serves showing,
 * GetValue serves writing, and the two have to stay each other's inverse. Changes are written as
 * they come, and the end of a drag or of a press records the undo step.
 */
#include "editor/inspector/widgets/PropertySlider.h"

#include "editor/inspector/Edits.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "ui/localization/Localization.h"

namespace zavvo {

void PropertySlider::OnCreate() {
    slider->onValueChanged.Subscribe(this, [this](float) { UpdateCallback(); });
    slider->OnDragEnded.Subscribe(this, [this] { SaveState(); });
}

void PropertySlider::Bind() {
    // Setting the limits and the position can report changes, which UpdateCallback drops until
    // binding is done.
    isInit = false;
    const EditorHints& hints = Hints();
    upperBound = hints.upperBound.value_or(highestPercent);
    mathFunction = hints.mathFunction;
    slider->SetWholeNumbers(hints.stepSize.value_or(1) == 1);
    slider->SetMinValue(hints.lowerBound.value_or(lowestPercent));
    slider->SetMaxValue(hints.units || !mathFunction.Empty() ? upperBound : highestPercent);

    const std::optional<float> stored = Stored().TryFloat();
    slider->Set(stored ? PositionOf(*stored) : lowestPercent);
    // Through the curve, the position may yield a number other than the stored one, so the
    // behaviour is given the number that the slider now stands for.
    if (stored && !mathFunction.Empty())
        Normalize(GetValue());
    slider->SetValueText(Label());
    isInit = true;
}

float PropertySlider::PositionOf(float value) const {
    if (!mathFunction.Empty())
        return behavior->ApplyMathFunc(mathFunction, value, true);
    // With an upperBound of 5 and a top of 100, the value 2 sits at 100 * 2 / 5 = 40, and GetValue
    // turns 40 back into 2. An upperBound of 0 would divide by zero, so the value passes unscaled.
    return upperBound == slider->MaxValue() || upperBound == 0 ? value : slider->MaxValue() * value / upperBound;
}

Value PropertySlider::GetValue() const {
    float value = slider->GetValue();
    if (Hints().infinite && value == slider->MaxValue())
        return Infinite;
    if (behavior && !mathFunction.Empty())
        value = behavior->ApplyMathFunc(mathFunction, value, false);
    else if (upperBound != slider->MaxValue())
        value = upperBound * value / slider->MaxValue();
    return value;
}

QString PropertySlider::Label() const {
    const float value = GetValue().ToFloat();
    if (value == Infinite && Hints().infinite)
        return Localized("infinite");
    // The percentage is the slider's position, so the 40 of that example reads 40% and not 2.
    if (!Hints().units)
        return QString("%1%").arg(TruncateToInt(slider->GetValue()));

    QString number = QString::fromStdString(FormatFixed(value, 2));
    if (number.endsWith(".00"))
        number.chop(3);
    const QString units = Localized(Trim(*Hints().units));
    // A unit that begins with a letter is set off by a space, as in "12 px"; a sign is not, as in
    // "45°".
    return units.isEmpty() || !units.front().isLetter() ? number + units : number + ' ' + units;
}

void PropertySlider::UpdateCallback() {
    if (!isInit)
        return;
    slider->SetValueText(Label());
    Write(GetValue());
}

void PropertySlider::OnPointerDown() {
    held = true;
    Edits::BlockPan(true);
}

void PropertySlider::OnPointerUp() {
    // Disabling the widget also leads here, so panning is released only if this slider blocked it.
    if (std::exchange(held, false))
        Edits::BlockPan(false);
    // A press on the track moves the knob without a drag.
    SaveState();
}

} // namespace zavvo
