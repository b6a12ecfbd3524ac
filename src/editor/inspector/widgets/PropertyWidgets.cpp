/*
 * Turns a property's kind into the widget that edits it. A table pairs kinds with functions that
 * make a widget on a new node under the given parent, and CreatePropertyWidget picks the entry,
 * makes the widget and binds it at once.
 */
#include "editor/inspector/widgets/PropertyWidgets.h"

#include "editor/inspector/widgets/PropertyAngle.h"
#include "editor/inspector/widgets/PropertyColor.h"
#include "editor/inspector/widgets/PropertyInputField.h"
#include "editor/inspector/widgets/PropertyList.h"
#include "editor/inspector/widgets/PropertyPair.h"
#include "editor/inspector/widgets/PropertyRect.h"
#include "editor/inspector/widgets/PropertySlider.h"
#include "editor/inspector/widgets/PropertyText.h"
#include "editor/inspector/widgets/PropertyToggle.h"
#include "editor/inspector/widgets/PropertyVector.h"

namespace zavvo {
namespace {

// Gives the makers one signature, so that plain function pointers fit in the table.
template <class Widget> PropertyItem& Make(Node& parent) {
    return AddWidget<Widget>(parent);
}

constexpr std::pair<ZPropertyGUI, PropertyItem& (*)(Node&)> Makers[] = {
    {ZPropertyGUI::Text, Make<PropertyText>},
    {ZPropertyGUI::Bool, Make<PropertyToggle>},
    {ZPropertyGUI::Vector3, Make<PropertyVector>},
    {ZPropertyGUI::Slider, Make<PropertySlider>},
    {ZPropertyGUI::List, Make<PropertyList>},
    {ZPropertyGUI::Color, Make<PropertyColor>},
    {ZPropertyGUI::Number, Make<PropertyInputField>},
    {ZPropertyGUI::Angle, Make<PropertyAngle>},
    {ZPropertyGUI::ToggleParticlesColor, Make<PropertyToggleParticlesColor>},
    {ZPropertyGUI::Rect, Make<PropertyRect>},
    {ZPropertyGUI::TwoSliders, Make<PropertyTwoSliders>},
    {ZPropertyGUI::TwoAngles, Make<PropertyTwoAngles>},
    {ZPropertyGUI::LargeSlider, Make<PropertyLargeSlider>},
};

} // namespace

PropertyItem* CreatePropertyWidget(const ZProperty& property, Node& parent, bool isEvent) {
    // A counter declares its name as a Number.
    const bool isName = property.Hints().excludeCategoryNames;
    for (const auto& [kind, make] : Makers) {
        // The hint outweighs the declared kind: a Number with `excludeCategoryNames` matches the
        // Text entry and gets a PropertyText.
        if (kind != (isName ? ZPropertyGUI::Text : property.PropertyGUI()))
            continue;
        PropertyItem& widget = make(parent);
        // Init returns early if the property has no behaviour, and the widget is then handed back
        // unbound.
        widget.Init(property.behavior, &property, isEvent);
        return &widget;
    }
    // A kind without an entry makes no node, and the caller has to expect null.
    return nullptr;
}

} // namespace zavvo
