/*
 * Sets up a text variable whose condition and action both work on CurrentValue. currValue converts
 * the stored value to text, while RawValue returns it unconverted, so before the first store a
 * caller gets a number and not a string.
 */
#pragma once

#include "runtime/globals/VariableBehavior.h"

namespace zavvo {

/// A text. Until one is stored it holds the number 0, which reads as "0".
class ZGlobalStringBehavior final : public VariableBehavior {
public:
    static constexpr BehaviorDeclaration Declaration = DeclarationOf(GlobalParamType::Text);

    ZGlobalStringBehavior() : VariableBehavior(GlobalParamType::Text) {}

    std::string currValue() const { return Get("CurrentValue").ToText(); }

    Value RawValue() override { return Get("CurrentValue"); }

private:
    void BehaviorSetup() override {
        VariableBehavior::BehaviorSetup();
        AddProperty("CurrentValue", TextField("lbl_dsp_cur_val", 0.f));
        AddCondition("Equal", TextField("lbl_dsp_equal"), Equals("CurrentValue"));
        AddAction("SetValue", TextField("lbl_dsp_set_value", 0.f), Sets("CurrentValue"));
    }
};

} // namespace zavvo
