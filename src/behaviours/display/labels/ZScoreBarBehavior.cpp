/*
 * Creates a bar from its template beneath the object and keeps it in step with the value, limits,
 * colours and depth. A change of the value or a limit goes through ShowProperty, which either
 * draws the value or, if it lies outside the limits, stores a corrected one. Arithmetic from
 * WithNumber also ends in the property "Value", so it meets the same limits.
 */
#include "behaviours/display/labels/ZScoreBarBehavior.h"

#include "behaviours/display/labels/ProgressBar.h"
#include "behaviours/display/labels/TypedNumber.h"
#include "engine/resources/Templates.h"

namespace zavvo {
namespace {

constexpr Color Cyan{0, 1, 1, 1};

} // namespace

void ZScoreBarBehavior::BehaviorSetup() {
    IdentifyReadout();

    AddProperty("Min Value", NumberField("lbl_dsp_min", 0.f));
    AddProperty("Max Value", NumberField("lbl_dsp_max", 10.f));
    AddProperty("Value", NumberField("lbl_dsp_value", 5.f));
    AddAction("SetValue", NumberField("lbl_dsp_set_value", 5.f), Sets("Value"));
    AddColor("Color", "lbl_dsp_color", "SetColor", "lbl_dsp_set_color", Cyan);
    AddColor("BkgColor", "lbl_dsp_bkg_color", "SetBkgColor", "lbl_dsp_set_bkg_color", Color::Black());
    AddOpacity(1);
    AddDepthIndex(50.f);
    AddComparisons();
    AddArithmetic({}, 0.f);

    progressBarObject = Templates::Instantiate(ProgressBar::TemplatePath, &GetNode());
    progressBarObject->SetName("Progress Bar");
    bar = progressBarObject->GetComponentInTree<ProgressBar>();
    // Once is enough, because the bar's size is fixed: 1 by 0.1, with a depth of 1.
    ReportSize(Vec3(ProgressBar::Size, 1));
}

void ZScoreBarBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    DoDestroyImmediate(progressBarObject.Get());
}

void ZScoreBarBehavior::Subtract(float amount) {
    // Goes through the value's text form, and takes a text that is no number as 0.
    SetValue(ParseFloat(Get("Value").ToText()).value_or(0) - amount);
}

void ZScoreBarBehavior::ShowProperty(Symbol name) {
    if (name != "Min Value" && name != "Max Value" && name != "Value")
        return;
    ConvertTypedNumber(*this, name);
    const float min = Get("Min Value").ToFloat();
    const float max = Get("Max Value").ToFloat();
    const float value = CurrentValue();
    // With limits of 0 and 10, a value of 12 is stored as 10. This pass does not draw; that is
    // left to the update which storing the value sets off. With a minimum no greater than the
    // maximum, the new value then passes the test.
    if (value > max || value < min)
        SetValue(std::max(std::min(value, max), min));
    else
        bar->RefreshUI(value, max);
}

void ZScoreBarBehavior::ShowColors() {
    bar->SetColors(Get("Color").ToColor(Cyan).WithAlpha(Opacity()), Get("BkgColor").ToColor(Color::Black()), Opacity());
}

void ZScoreBarBehavior::SetSortingOrder(int order) {
    bar->SetSortingOrder(order);
}

} // namespace zavvo
