/*
 * Spreads a rectangle over four number fields and joins it again from their numbers. An edit in
 * one field makes that field write the whole rectangle, which it gets from GetValue here.
 */
#include "editor/inspector/widgets/PropertyRect.h"

namespace zavvo {

void PropertyRect::OnCreate() {
    for (PropertyInputField** field : {&inputFieldXMin, &inputFieldXMax, &inputFieldYMin, &inputFieldYMax})
        *field = &AddWidget<PropertyInputField>(GetNode());
}

void PropertyRect::Bind() {
    // All gestures end before any field is bound anew, because a pending write reads all four
    // fields and would mix old edges with new ones.
    for (PropertyInputField* field : {inputFieldXMin, inputFieldXMax, inputFieldYMin, inputFieldYMax})
        field->SaveState();
    const Rect rect = Stored().Is<Rect>() ? *Stored().As<Rect>() : Rect();
    const auto bind = [&](PropertyInputField* field, Symbol title, float edge) {
        field->InitAsPartOf(*this, property, title, PropertyInputField::DefaultUpdateRate);
        // Binding has just shown the whole property as one number, so the edge must be set
        // afterwards.
        field->HasChanged(edge);
    };
    bind(inputFieldXMin, "lbl_edge_left", rect.Min().x);
    bind(inputFieldXMax, "lbl_edge_right", rect.Max().x);
    bind(inputFieldYMin, "lbl_edge_bottom", rect.Min().y);
    bind(inputFieldYMax, "lbl_edge_top", rect.Max().y);
}

Value PropertyRect::GetValue() const {
    return Rect::FromCorners({inputFieldXMin->Number(), inputFieldYMin->Number()},
                             {inputFieldXMax->Number(), inputFieldYMax->Number()});
}

} // namespace zavvo
