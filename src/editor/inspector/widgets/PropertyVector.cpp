#include "editor/inspector/widgets/PropertyVector.h"

#include "behaviours/motion/controls/ZButtonBehavior.h"

namespace zavvo {

void PropertyVector::OnCreate() {
    inputFieldX = &AddWidget<PropertyInputField>(GetNode(), "X");
    inputFieldY = &AddWidget<PropertyInputField>(GetNode(), "Y");
}

void PropertyVector::Bind() {
    // Both gestures end before either field is bound anew, since each writes the two numbers.
    inputFieldX->SaveState();
    inputFieldY->SaveState();
    const bool isSize =
        Option("rect_size").ToBool() || behavior->BehaviorClassName() == ZButtonBehavior::Declaration.className;
    BindField(*inputFieldX, isSize ? Symbol("lbl_width") : Symbol("lbl_x_axis"), "update_rate_x");
    BindField(*inputFieldY, isSize ? Symbol("lbl_height") : Symbol("lbl_y_axis"), "update_rate_y");
    HasChanged(Stored());
    inputFieldX->Follow(Option("property_getter_setter_x").ToText());
    inputFieldY->Follow(Option("property_getter_setter_y").ToText());
}

void PropertyVector::BindField(PropertyInputField& field, Symbol title, Symbol rateOption) {
    field.InitAsPartOf(*this, property, title, Option(rateOption).ToFloat(PropertyInputField::DefaultUpdateRate));
}

void PropertyVector::HasChanged(const Value& value) {
    inputFieldX->HasChanged(value.ToVec3().x);
    inputFieldY->HasChanged(value.ToVec3().y);
}

} // namespace zavvo
