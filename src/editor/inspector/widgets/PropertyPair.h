/*
 * Joins two widgets of one kind into a Vec2, the first giving x and the second y. A subclass picks
 * the kind by calling AddEnds in OnCreate, which must run before Bind or GetValue, since both use
 * the ends unchecked.
 */
#pragma once

#include "editor/inspector/widgets/PropertyAngle.h"
#include "editor/inspector/widgets/PropertySlider.h"

namespace zavvo {

/// The two ends of a range, as the parameter of a condition or action. It never writes.
class PropertyPair : public PropertyItem {
    Q_OBJECT
    Q_PROPERTY(zavvo::PropertyItem* propertySlider1 MEMBER propertySlider1 CONSTANT)
    Q_PROPERTY(zavvo::PropertyItem* propertySlider2 MEMBER propertySlider2 CONSTANT)

public:
    Value GetValue() const override {
        return Vec2(propertySlider1->GetValue().ToFloat(), propertySlider2->GetValue().ToFloat());
    }

protected:
    template <class End> void AddEnds() {
        propertySlider1 = &AddWidget<End>(GetNode());
        propertySlider2 = &AddWidget<End>(GetNode());
        // Init leaves a title key in place, so the ends keep these labels through every later
        // binding.
        propertySlider1->SetTitleKey("lbl_range_from");
        propertySlider2->SetTitleKey("lbl_range_to");
    }

private:
    void Bind() override {
        // Both ends are bound as for an event, whatever this widget serves. Otherwise each would
        // write its single number over the property they share.
        propertySlider1->Init(behavior, &property, true);
        propertySlider2->Init(behavior, &property, true);
    }

    PropertyItem* propertySlider1 = nullptr;
    PropertyItem* propertySlider2 = nullptr;
};

class PropertyTwoSliders final : public PropertyPair {
    void OnCreate() override { AddEnds<PropertySlider>(); }
};

class PropertyTwoAngles final : public PropertyPair {
    void OnCreate() override { AddEnds<PropertyAngle>(); }
};

} // namespace zavvo
