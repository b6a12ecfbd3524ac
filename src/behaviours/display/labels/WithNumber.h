/*
 * Layers arithmetic and comparisons over a behaviour that has a number. Both go through the
 * virtual CurrentValue and SetValue, so a derived class that overrides these changes where the
 * number lives or what follows a change, and the actions and conditions keep working. A derived
 * class calls the Add helpers during its setup to offer them to sentences.
 */
#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// Adds to a behaviour a number that sentences compare and calculate with; by default its property "Value".
template <std::derived_from<ZBehavior> Behavior> class WithNumber : public Behavior {
public:
    virtual float CurrentValue() const { return this->Get("Value").ToFloat(); }
    virtual void SetValue(float value) { this->SetProperty("Value", value); }

    void Add(float amount) { SetValue(CurrentValue() + amount); }
    // Virtual, unlike the other operations, so that a derived class can work out the difference in
    // its own way.
    virtual void Subtract(float amount) { SetValue(CurrentValue() - amount); }
    void Multiply(float factor) { SetValue(CurrentValue() * factor); }
    // A divisor of 0 stores the current value again instead of dividing. SetValue still runs, with
    // whatever an override does there.
    void Divide(float divisor) { SetValue(divisor == 0 ? CurrentValue() : CurrentValue() / divisor); }
    /// A half goes to the even neighbour.
    void ClampToInteger() { SetValue(std::nearbyint(CurrentValue()) + 0.f); }

protected:
    void AddBasicComparisons() {
        AddComparison("LessThan", "lbl_dsp_ls", std::less());
        AddComparison("GreaterThan", "lbl_dsp_gr", std::greater());
        // Equality is exact, with no tolerance, so a value that has gathered rounding errors may
        // miss the number it is compared with.
        AddComparison("EqualTo", "lbl_dsp_eq", std::equal_to());
        AddComparison("NotEqualTo", "lbl_dsp_neq", std::not_equal_to());
    }

    void AddComparisons() {
        AddBasicComparisons();
        AddComparison("LargerOrEqualThan", "lbl_dsp_largereq", std::greater_equal());
        AddComparison("SmallerOrEqualThan", "lbl_dsp_smallereq", std::less_equal());
    }

    /// The arguments are what the event editor offers first.
    void AddArithmetic(const Value& amount, const Value& factor) {
        this->AddAction("Add", NumberField("lbl_dsp_add", amount), &WithNumber::Add);
        // The pointer to a virtual method is resolved when it is called, so the action runs an
        // override of Subtract where there is one.
        this->AddAction("Subtract", NumberField("lbl_dsp_sub", amount), &WithNumber::Subtract);
        this->AddAction("Multiply", NumberField("lbl_dsp_mul", factor), &WithNumber::Multiply);
        this->AddAction("Divide", NumberField("lbl_dsp_div", factor), &WithNumber::Divide);
        this->AddAction("ToInteger", Plain("lbl_dsp_toint"), &WithNumber::ClampToInteger);
    }

private:
    template <class Compare> void AddComparison(Symbol name, Symbol label, Compare compare) {
        // The current value stands on the left: with a value of 3, "LessThan" 5 tests 3 < 5. It is
        // read when the condition is tested, not when it is added.
        this->AddCondition(name, NumberField(label),
                           [compare](WithNumber& self, float x) { return compare(self.CurrentValue(), x); });
    }
};

} // namespace zavvo
