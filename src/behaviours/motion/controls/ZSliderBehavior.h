#pragma once

#include "behaviours/motion/controls/LabelledControlBehavior.h"
#include "engine/widgets/SliderWidget.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZBaseBehavior.h"

namespace zavvo {

/// A knob that the player drags along a bar, under a label. Its value can stand in for a number in a sentence. It is
/// named after its object, and keeps that name when the object is renamed or copied.
class ZSliderBehavior final : public LabelledControlBehavior, public ILinkableBehavior, public IHasBackingImage {
public:
    static constexpr BehaviorDeclaration Declaration{.className = KnownClasses::Slider,
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Interface,
                                                     .icon = "GUIElements/b_slider.png",
                                                     .chipIcon = "GUIElements/b_slider"};

    static constexpr const char* TemplatePath = "Editor Prefabs/Slider";
    static void BuildTemplate(Node& node);

    const SliderWidget& Widget() const { return *slider; }
    float CurrentValue() const { return Get("CurrentValue").ToFloat(); }
    /// Whether the value has changed since this was last asked.
    bool SliderTouched() { return std::exchange(isValuedChanged, false); }

    Value RawValue() override { return CurrentValue(); }
    void DisableSpriteImageComponent() override { sprite->SetEnabled(false); }

    void AdoptName(Symbol name) override;
    void RuntimeToggledLogic() override;
    void OnDestroy() override;

private:
    void BehaviorSetup() override;
    void CreateWidgets();
    void Apply(Symbol name) override;
    void OnSliderValueChanged(float value);

    Handle<SliderWidget> slider;
    bool isValuedChanged = false;
    float previousSliderValue = 0;
};

} // namespace zavvo
