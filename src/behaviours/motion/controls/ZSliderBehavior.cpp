#include "behaviours/motion/controls/ZSliderBehavior.h"

#include "behaviours/motion/controls/SliderHandle.h"
#include "engine/resources/Templates.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

// In the image's units. The unseen image spans the bar and the label, and gives the object its size.
constexpr Vec2 BarSize{200, 30};
constexpr Vec2 BackingSize{200, 70};
constexpr float LabelRise = 17.5f;

} // namespace

void ZSliderBehavior::BuildTemplate(Node& node) {
    node.SetLocalPosition(Vec3(0, -BarSize.y / 2, 0) * ImageScale);
    node.AddComponent<SliderWidget>(BarSize).Knob().GetNode().AddComponent<SliderHandle>();
}

void ZSliderBehavior::BehaviorSetup() {
    Identify(GetNode().Name());
    AddCategoryIcon("Slider Value", Declaration.icon);

    AddProperty("Slider Color", ColorPicker("Slider Color", Color::White()));
    AddProperty("Handle Color", ColorPicker("Slider Handle Color", Color::White()));
    AddLabelEntries("New Slider");
    AddDepthIndex();
    AddProperty("Min Value", NumberField("lbl_dsp_min_value", 0));
    AddAction("SetMinValue", NumberField("lbl_dsp_set_min_value", 0), Sets("Min Value"));
    AddProperty("Max Value", NumberField("lbl_dsp_max_value", 10));
    AddAction("SetMaxValue", NumberField("lbl_dsp_set_max_value", 10), Sets("Max Value"));
    AddProperty("CurrentValue", NumberField("lbl_dsp_slider_value", 0));
    AddAction("SetCurrentValue", NumberField("lbl_dsp_set_slider_value", 0), Sets("CurrentValue"));
    AddCondition("SliderTouched", Plain("lbl_dsp_slider_is_changed").Category("Slider Value"),
                 &ZSliderBehavior::SliderTouched);

    CreateWidgets();
    if (environmentManager)
        environmentManager->SliderObjects.emplace_back(this);
}

void ZSliderBehavior::CreateWidgets() {
    Node& canvas = CreateCanvas("SliderCanvas");
    Node& sliderObj = *Handle<Node>(Templates::Instantiate(TemplatePath, &canvas));
    sliderObj.SetLocalScale(ImageScale);
    slider = sliderObj.GetComponent<SliderWidget>();
    slider->SetInteractable(false);
    slider->valueChanged.Subscribe(this, [this](float value) { OnSliderValueChanged(value); });

    CreateImageAndLabel(canvas, nullptr, BackingSize);
    DisableSpriteImageComponent();
    label->GetNode().SetLocalPosition(label->GetNode().LocalPosition() + Vec3(0, LabelRise, 0));
}

void ZSliderBehavior::AdoptName(Symbol name) {
    ChangeCategories(name, std::exchange(behaviorName, name));
    AddCategoryIcon(name, Declaration.icon);
}

void ZSliderBehavior::Apply(Symbol name) {
    const Value& value = Get(name);
    // The widget ignores what is no number.
    if (name == "Min Value") {
        slider->SetMinValue(value.ToFloat(NAN));
    } else if (name == "Max Value") {
        slider->SetMaxValue(value.ToFloat(NAN));
    } else if (name == "CurrentValue") {
        slider->SetValue(value.ToFloat(NAN));
    } else if (name == "Slider Color") {
        slider->Background().SetColor(value.ToColor());
    } else if (name == "Handle Color") {
        slider->Knob().SetColor(value.ToColor());
    } else if (name != "Depth Index") {
        LabelledControlBehavior::Apply(name);
    } else if (const std::optional<int> depth = value.TryInt()) {
        slider->SetSortingOrder(SortingOrderOf(*depth));
        label->SetSortingOrder(SortingOrderOf(*depth) + 1);
    }
}

void ZSliderBehavior::OnSliderValueChanged(float value) {
    if (std::exchange(previousSliderValue, value) == value)
        return;
    isValuedChanged = true;
    // Stop puts the range back before the value, and what the knob passes on the way must not replace that.
    const bool stopping = !behaviorRunning && slider->IsInteractable();
    if (!stopping && Get("CurrentValue").TryFloat() != value)
        SetProperty("CurrentValue", value);
}

void ZSliderBehavior::RuntimeToggledLogic() {
    DisableSpriteImageComponent();
    slider->SetInteractable(behaviorRunning);
    if (behaviorRunning)
        previousSliderValue = CurrentValue();
}

void ZSliderBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    if (environmentManager)
        std::erase(environmentManager->SliderObjects, this);
    DoDestroyImmediate(GetNode().FindChild("SliderCanvas"));
}

} // namespace zavvo
