#pragma once

#include "editor/inspector/widgets/PropertyItem.h"
#include "editor/inspector/widgets/inputs/HsvColorPicker.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {

/// A colour, whose picker hides behind a switch while the colour is white. The event editor gets the picker alone.
class PropertyColor : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::HsvColorPicker* colorPicker MEMBER colorPicker CONSTANT)
    Q_PROPERTY(zavvo::ToggleState* tintToggle MEMBER tintToggle CONSTANT)

public:
    Value GetValue() const override { return colorPicker->CurrentColor(); }

    HsvColorPicker* const colorPicker = new HsvColorPicker(this);
    ToggleState* const tintToggle = new ToggleState(this);

protected:
    /// The colour that needs no picker.
    virtual Color Untinted() const { return Color::White(); }
    virtual void OnToggleClick();

private:
    void OnCreate() override;
    void Bind() override;
};

/// The colour in which an effect's particles end, which is their starting colour until the user picks another.
class PropertyToggleParticlesColor final : public PropertyColor {
    Color Untinted() const override;
    void OnToggleClick() override;
};

} // namespace zavvo
