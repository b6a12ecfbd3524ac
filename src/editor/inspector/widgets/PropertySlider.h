#pragma once

#include "editor/inspector/widgets/PropertyItem.h"
#include "ui/widgets/SliderState.h"

namespace zavvo {

/// A number on a slider. With the option "units" the slider runs in those, and without it in percent of "upperBound";
/// "mathFunc" names a curve from the slider's position to the value.
class PropertySlider : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::SliderState* slider MEMBER slider CONSTANT)

public:
    /// What the top of a slider with the option "infinite" stores.
    static constexpr float Infinite = 32767;

    PropertySlider() : PropertySlider(0, 100) {}

    Value GetValue() const override;
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerUp();

    SliderState* const slider = new SliderState(this);

protected:
    PropertySlider(float lowestPercent, float highestPercent)
        : lowestPercent(lowestPercent), highestPercent(highestPercent) {}

private:
    void OnCreate() override;
    void OnDisable() override { OnPointerUp(); }
    void Bind() override;
    void UpdateCallback();
    float PositionOf(float value) const;
    QString Label() const;

    const float lowestPercent;
    const float highestPercent;
    float upperBound = 0;
    Symbol mathFunction;
    bool isInit = false;
    bool held = false;
};

/// A slider that goes from 1% to 200%.
class PropertyLargeSlider final : public PropertySlider {
public:
    PropertyLargeSlider() : PropertySlider(1, 200) {}
};

} // namespace zavvo
