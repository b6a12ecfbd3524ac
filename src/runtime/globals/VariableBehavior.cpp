/*
 * Gives user variables their common properties and, for kinds that hold one number, a shared set
 * of comparisons and arithmetic. Comparisons read "CurrentValue" directly, while each calculated
 * result goes through the kind's own `Store` function, so that wrapping or truncation is applied
 * in one place. When the runtime is toggled, the value returns to its default.
 */
#include "runtime/globals/VariableBehavior.h"

namespace zavvo {

// Derived kinds call this first and then add their own entries.
void VariableBehavior::BehaviorSetup() {
    Identify(behaviorName);

    TextList typeNames;
    for (const GlobalParamKind& kind : ParameterTypes)
        typeNames.push_back(kind.typeName.Text());

    // The value shown is this variable's own type name, and the hint offers the names of the whole
    // table, so a new row in `ParameterTypes` appears here without a change.
    AddProperty(
        "Type",
        Plain("lbl_dsp_type", KindOf(type).typeName.Text()).Hint(&EditorHints::listMembers, typeNames).NoAutoSave());
    AddProperty("IsHiddenInEditor", Toggle("lbl_dsp_is_hidden_in_editor", false).Hidden());
}

// `store` is a plain function pointer, so the lambdas below can capture it by value and stay valid
// after this method returns. A kind that calls this must be the one its `store` casts to.
void VariableBehavior::AddNumericVocabulary(Store store) {
    AddProperty("DefaultValue", NumberField("lbl_dsp_def_val", 0.f));
    AddProperty("CurrentValue", NumberField("lbl_dsp_cur_val", 0.f));

    AddCondition("LargerThan", NumberField("lbl_dsp_larger"),
                 [](VariableBehavior& self, float x) { return self.Number() > x; });
    AddCondition("SmallerThan", NumberField("lbl_dsp_smaller"),
                 [](VariableBehavior& self, float x) { return self.Number() < x; });
    // Compares floats exactly, without a tolerance: a value built up from fractions such as 0.1
    // may miss the number it seems to equal.
    AddCondition("Equal", NumberField("lbl_dsp_equal"),
                 [](VariableBehavior& self, float x) { return self.Number() == x; });
    AddCondition("NotEqual", NumberField("lbl_dsp_neq"),
                 [](VariableBehavior& self, float x) { return self.Number() != x; });
    AddCondition("LargerOrEqualThan", NumberField("lbl_dsp_largereq"),
                 [](VariableBehavior& self, float x) { return self.Number() >= x; });
    AddCondition("SmallerOrEqualThan", NumberField("lbl_dsp_smallereq"),
                 [](VariableBehavior& self, float x) { return self.Number() <= x; });

    using Self = VariableBehavior;
    AddAction("Increase", Plain("lbl_dsp_inc"), [store](Self& self) { store(self, self.Number() + 1); });
    AddAction("Decrease", Plain("lbl_dsp_dec"), [store](Self& self) { store(self, self.Number() - 1); });
    AddAction("Add", NumberField("lbl_dsp_add", 0.f), [store](Self& self, float x) { store(self, self.Number() + x); });
    AddAction("Subtract", NumberField("lbl_dsp_sub", 0.f),
              [store](Self& self, float x) { store(self, self.Number() - x); });
    AddAction("Multiply", NumberField("lbl_dsp_mul", 0.f),
              [store](Self& self, float x) { store(self, self.Number() * x); });
    // A divisor of 0 is replaced by 1, so 8 divided by 0 stays 8 rather than becoming infinite.
    AddAction("Divide", NumberField("lbl_dsp_div", 0.f),
              [store](Self& self, float x) { store(self, self.Number() / (x == 0 ? 1 : x)); });
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    AddAction("ToInteger", Plain("lbl_dsp_toint"), [store](Self& self) { store(self, std::nearbyint(self.Number())); });
    AddAction("SetValue", NumberField("lbl_dsp_set_value", 0.f), [store](Self& self, float x) { store(self, x); });
}

// Only text in "DefaultValue" is converted, so once the number is stored another call for it
// returns at once. Text that does not parse as a number is left as it is.
void VariableBehavior::PropertyUpdated(Symbol name) {
    if (name != "DefaultValue" || !Get(name).Is<std::string>())
        return;
    if (const std::optional<float> number = Get(name).TryFloat())
        SetProperty(name, *number);
}

// This reads the default as a single float, so a kind whose value is not one, or that must convert
// it first, overrides the method.
void VariableBehavior::RuntimeToggledLogic() {
    if (const ZProperty* start = GetProperty("DefaultValue"))
        SetProperty("CurrentValue", start->value.ToFloat());
}

} // namespace zavvo
