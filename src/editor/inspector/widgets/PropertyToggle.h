/*
 * Each flip of the switch is a whole gesture: it is written and recorded as one undo step at once.
 */
#pragma once

#include "editor/inspector/widgets/PropertyItem.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {

/// A switch.
class PropertyToggle final : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::ToggleState* toggle MEMBER toggle CONSTANT)

public:
    Value GetValue() const override { return toggle->IsOn(); }
    void HasChanged(const Value& value) override { toggle->Set(value.ToBool(), false); }

    /// Whoever subscribes is told after the property has been written.
    ToggleState* const toggle = new ToggleState(this);

private:
    void OnCreate() override {
        // Made on creation, ahead of subscribers from outside, so that the property is already
        // written when they are told.
        toggle->onValueChanged.Subscribe(this, [this](bool on) { UpdateCallback(on); });
    }
    void Bind() override { HasChanged(Stored()); }
    void UpdateCallback(bool on) {
        Write(on);
        SaveState();
    }
};

} // namespace zavvo
