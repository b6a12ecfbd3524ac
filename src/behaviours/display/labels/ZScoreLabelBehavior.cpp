/*
 * Shows "Value" as text, with the arithmetic and comparisons of WithNumber acting on the same
 * property. A change is first turned into a number, then written to the renderer.
 */
#include "behaviours/display/labels/ZScoreLabelBehavior.h"

#include "behaviours/display/labels/TypedNumber.h"

namespace zavvo {

void ZScoreLabelBehavior::BehaviorSetup() {
    IdentifyReadout();

    AddProperty("Value", NumberField("lbl_dsp_value", 0.f));
    AddAction("SetValue", NumberField("lbl_dsp_set_value", 0.f), Sets("Value"));
    AddTextColors(1);
    AddFont(7.f);
    AddDepthIndex(50.f);
    AddComparisons();
    AddArithmetic({}, 0.f);

    AddLabelComponent();
}

void ZScoreLabelBehavior::ShowProperty(Symbol name) {
    if (name != "Value")
        return TextBehavior::ShowProperty(name);
    ConvertTypedNumber(*this, name);
    ShowText(Get(name).ToText());
}

std::optional<int> ZScoreLabelBehavior::DepthIndex() {
    ConvertTypedNumber(*this, "Depth Index");
    // Unlike the base, this gives a depth for any content, so the sorting order is set each time.
    return Get("Depth Index").ToInt();
}

} // namespace zavvo
