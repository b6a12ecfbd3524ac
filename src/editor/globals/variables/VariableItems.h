/*
 * Declares the rows for text, time, number, coordinate and angle variables. The text and time rows
 * stand on their own, while the other three fill in the hooks of `ParameterRandomItem`, which
 * decides when each hook runs. The widget handles are set during `OnCreate` and are not to be used
 * before it.
 */
#pragma once

#include "editor/globals/variables/VariableItem.h"

namespace zavvo {

class VariableChoice;
class VariableRandomSection;
class PropertyAngle;
class PropertyToggle;
class RandomVariableBehavior;

class ParameterStringItem final : public VariableItem {
    void OnCreate() override;
    void Init(VariableBehavior& variable) override;

    Handle<PropertyItem> valueInput;
};

class ParameterTimeItem final : public VariableItem {
    void OnCreate() override;
    void Init(VariableBehavior& variable) override;

    Handle<PropertyItem> valueInput;
};

/// The row of a kind that can be random: a starting value, a switch, and while that is on the kind's limits and when
/// to draw.
class ParameterRandomItem : public VariableItem {
protected:
    void Init(VariableBehavior& variable) override;

    // Runs before the switch is added, so the input stands above it. The base class binds the
    // returned widget, so an override only creates it.
    virtual PropertyItem& AddValueInput() = 0;
    // Adds the widgets under `parent`, which is hidden while the switch is off. No variable is
    // bound yet at this point.
    virtual void AddLimits(Node& parent) = 0;
    // Runs each time the random part is shown, from `Init` and from the switch, so an override has
    // to cope with repeated calls.
    virtual void InitLimits(RandomVariableBehavior& variable) = 0;
    // False hides the switch and keeps the limits hidden.
    virtual bool MayBeRandom() const { return true; }

private:
    void OnCreate() override;
    void InitAndDisplayRandomProperties(bool flag);

    Handle<PropertyItem> valueInput;
    Handle<PropertyToggle> isRandomToggle;
    Handle<Node> randomContent;
    Handle<VariableRandomSection> randomGenerationSection;
};

class ParameterNumberItem final : public ParameterRandomItem {
    PropertyItem& AddValueInput() override;
    void AddLimits(Node& parent) override;
    void InitLimits(RandomVariableBehavior& variable) override;
    // Needs a bound variable, which is why the base class asks only after `VariableItem::Init`.
    bool MayBeRandom() const override { return !IsLeaderboardSource(*GlobalBehavior()); }

    Handle<PropertyItem> randomMinValueInput;
    Handle<PropertyItem> randomMaxValueInput;
    Handle<PropertyItem> isIntegerToggle;
};

class ParameterCoordItem final : public ParameterRandomItem {
    PropertyItem& AddValueInput() override;
    void AddLimits(Node& parent) override;
    void InitLimits(RandomVariableBehavior& variable) override;

    Handle<PropertyItem> propertyRect;
};

class ParameterAngleItem final : public ParameterRandomItem {
    PropertyItem& AddValueInput() override;
    void AddLimits(Node& parent) override;
    void InitLimits(RandomVariableBehavior& variable) override;

    /// A dial that keeps `property` within one turn. Pointing right is stored as `right`, 0 or 360.
    PropertyAngle& AddDial(Node& parent, Symbol property, float right);
    void OnFromDropDownValueChanged(int index);

    Handle<VariableChoice> fromDropDown;
    // Parent of both dials, so that choosing the four directions hides them at once.
    Handle<Node> between2Angles;
    Handle<PropertyItem> randomMinValueInput;
    Handle<PropertyItem> randomMaxValueInput;
};

} // namespace zavvo
