/*
 * Two number fields show the x and y of one vector, and an edit in either writes both numbers
 * through this widget's GetValue.
 */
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
    // The labels speak of width and height if a hint asks for it or the behaviour is a button.
    const bool isSize = Hints().rectSize || behavior->BehaviorClassName() == ZButtonBehavior::Declaration.className;
    BindField(*inputFieldX, isSize ? Symbol("lbl_width") : Symbol("lbl_x_axis"), Hints().updateRateX);
    BindField(*inputFieldY, isSize ? Symbol("lbl_height") : Symbol("lbl_y_axis"), Hints().updateRateY);
    // Binding showed the whole vector in each field, so each gets its own number only now.
    // Following comes last because Init ends it.
    HasChanged(Stored());
    inputFieldX->Follow(Hints().followX);
    inputFieldY->Follow(Hints().followY);
}

void PropertyVector::BindField(PropertyInputField& field, Symbol title, std::optional<float> rate) {
    field.InitAsPartOf(*this, property, title, rate.value_or(PropertyInputField::DefaultUpdateRate));
}

void PropertyVector::HasChanged(const Value& value) {
    inputFieldX->HasChanged(value.ToVec3().x);
    inputFieldY->HasChanged(value.ToVec3().y);
}

} // namespace zavvo
