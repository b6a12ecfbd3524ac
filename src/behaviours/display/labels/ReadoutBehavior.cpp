/*
 * Gives the labels and the bar their common properties and sends each change to the method that
 * shows it. PropertyUpdated is the entry: depth ends in SetSortingOrder, a colour or the opacity
 * in ShowColors, and other names in ShowProperty. The Add helpers pair a property with the action
 * that sets it.
 */
#include "behaviours/display/labels/ReadoutBehavior.h"

#include "behaviours/display/SortingOrder.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {

void ReadoutBehavior::IdentifyReadout() {
    Identify();
    AddCategoryIcon("Appearance", "Behaviors/Appearance.png");
    AddCategoryIcon("Position", "Behaviors/Position.png");
}

void ReadoutBehavior::AddColor(Symbol property, Symbol label, Symbol action, Symbol actionLabel, Color initial) {
    AddProperty(property, ColorPicker(label, initial).Category("Appearance"));
    AddAction(action, ColorPicker(actionLabel, initial).Category("Appearance"), Sets(property));
}

void ReadoutBehavior::AddOpacity(float step) {
    // Property and action get the same slider, so their range and step agree. The stored number is
    // a percentage: 50 becomes 0.5 in Opacity().
    const auto percent = [step](Symbol label) -> ZProperty {
        return Slider(label, 100.f).Range(0, 100).Step(step).Percent().Category("Appearance");
    };
    AddProperty("Opacity", percent("lbl_dsp_opacity"));
    AddAction("SetOpacity", percent("lbl_dsp_set_opacity"), Sets("Opacity"));
}

void ReadoutBehavior::AddDepthIndex(const Value& initial) {
    AddProperty("Depth Index", NumberField("lbl_dsp_depth", initial).Category("Position").Hidden());
    AddAction("SetDepthIndex", NumberField("lbl_dsp_set_depth", initial).Category("Position"), Sets("Depth Index"));
}

void ReadoutBehavior::PropertyUpdated(Symbol name) {
    // A change made while the node is inactive is stored but not shown, and nothing here makes up
    // for it later.
    if (!GetNode().IsActive())
        return;
    if (name == "Depth Index")
        ApplyDepthIndex();
    else if (name == "Color" || name == "Color2" || name == "BkgColor" || name == "Opacity")
        ShowColors();
    else
        ShowProperty(name);
}

void ReadoutBehavior::ApplyDepthIndex() {
    if (const std::optional<int> depth = DepthIndex())
        SetSortingOrder(SortingOrderFor(*depth, GetNode()));
}

void ReadoutBehavior::ReportSize(Vec3 size) {
    // Without a scene object there are no colliders to fit, and the size is dropped.
    if (const ZSceneObject* object = ThisSceneObject())
        object->BaseBehavior().ObjectSizeChanged(size);
}

} // namespace zavvo
