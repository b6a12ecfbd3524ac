/*
 * Builds and binds the rows that edit a variable's value. In each row `OnCreate` adds the widgets
 * and `Init` then points them at properties of one variable by name, so `OnCreate` has to run
 * first. The kinds that can be random share the flow of `ParameterRandomItem`, which calls back
 * into the number, coordinate and angle rows for their own input and limits. Limits are bound only
 * when the random part is shown. The angle row also rewrites what its dials store, to keep it
 * within one turn.
 */
#include "editor/globals/variables/VariableItems.h"

#include "editor/globals/variables/VariableChoice.h"
#include "editor/globals/variables/VariableRandomSection.h"
#include "editor/inspector/Edits.h"
#include "editor/inspector/widgets/PropertyAngle.h"
#include "editor/inspector/widgets/PropertyRect.h"
#include "editor/inspector/widgets/PropertyText.h"
#include "editor/inspector/widgets/PropertyToggle.h"
#include "editor/inspector/widgets/PropertyVector.h"
#include "runtime/globals/ZGlobalAngleBehavior.h"

namespace zavvo {
namespace {

// In degrees. It is also how "right" is stored for a starting value and for an upper limit.
constexpr float FullTurn = 360;

// The values are the positions of the options given to `fromDropDown`, so both have to keep the
// same order.
enum AngleMode { FourDirections, BetweenTwoAngles };

} // namespace

void ParameterStringItem::OnCreate() {
    VariableItem::OnCreate();
    valueInput = &AddField<PropertyText>(*content);
    valueInput->SetTitleKey("lbl_dsp_def_val");
}

void ParameterStringItem::Init(VariableBehavior& variable) {
    VariableItem::Init(variable);
    // Text is bound to "CurrentValue", where the time row and the random kinds use "DefaultValue".
    valueInput->Init(variable, "CurrentValue");
}

void ParameterTimeItem::OnCreate() {
    VariableItem::OnCreate();
    valueInput = &AddField<PropertyText>(*content);
}

void ParameterTimeItem::Init(VariableBehavior& variable) {
    VariableItem::Init(variable);
    valueInput->Init(variable, "DefaultValue");
}

void ParameterRandomItem::OnCreate() {
    VariableItem::OnCreate();
    valueInput = &AddValueInput();
    isRandomToggle = &AddField<PropertyToggle>(*content);
    isRandomToggle->toggle->onValueChanged.Subscribe(this, [this](bool on) { InitAndDisplayRandomProperties(on); });
    // The limits and the section for when to draw both go under this node, so switching it off
    // hides them together.
    randomContent = &Node::Create("Random", content);
    AddLimits(*randomContent);
    randomGenerationSection = &AddField<VariableRandomSection>(*randomContent);
}

void ParameterRandomItem::Init(VariableBehavior& variable) {
    VariableItem::Init(variable);
    valueInput->Init(variable, "DefaultValue");
    isRandomToggle->Init(variable, "IsRandom");
    // A number that feeds the leaderboard gets no switch. The next line then also keeps its limits
    // hidden, even if its "IsRandom" is on.
    isRandomToggle->GetNode().SetActive(MayBeRandom());
    InitAndDisplayRandomProperties(MayBeRandom() && isRandomToggle->toggle->IsOn());
}

void ParameterRandomItem::InitAndDisplayRandomProperties(bool flag) {
    randomContent->SetActive(flag);
    auto* variable = Cast<RandomVariableBehavior>(GlobalBehavior());
    // Widgets that are being hidden keep their earlier binding. They are bound afresh the next
    // time the flag is on.
    if (!flag || !variable)
        return;
    InitLimits(*variable);
    randomGenerationSection->Init(*variable);
}

PropertyItem& ParameterNumberItem::AddValueInput() {
    return AddField<PropertyText>(*content);
}

void ParameterNumberItem::AddLimits(Node& parent) {
    randomMinValueInput = &AddField<PropertyText>(parent);
    randomMaxValueInput = &AddField<PropertyText>(parent);
    isIntegerToggle = &AddField<PropertyToggle>(parent);
}

void ParameterNumberItem::InitLimits(RandomVariableBehavior& variable) {
    randomMinValueInput->Init(variable, "RandomMinValue");
    randomMaxValueInput->Init(variable, "RandomMaxValue");
    isIntegerToggle->Init(variable, "IsInteger");
}

PropertyItem& ParameterCoordItem::AddValueInput() {
    return AddField<PropertyVector>(*content);
}

void ParameterCoordItem::AddLimits(Node& parent) {
    propertyRect = &AddField<PropertyRect>(parent);
}

void ParameterCoordItem::InitLimits(RandomVariableBehavior& variable) {
    propertyRect->Init(variable, "RandomRect");
}

// The callback ignores its argument and reads the property back, because the dial has already
// written it. A stored 405 becomes 45. A result of 0 is replaced by `right`: the starting value
// and the maximum then hold 360, the minimum 0.
PropertyAngle& ParameterAngleItem::AddDial(Node& parent, Symbol property, float right) {
    auto& dial = AddField<PropertyAngle>(parent);
    // The dial itself writes 405 for 45, which a rule's "is equal to 45" would never match.
    dial.angleInput->updateCallback.Subscribe(this, [this, property, right](float) {
        // The correction follows the dial's own edit and must not add a step to the undo history.
        Edits::WithoutUndo([&] {
            const float degrees = WrapAngle(GlobalBehavior()->Get(property).ToFloat());
            GlobalBehavior()->SetProperty(property, degrees == 0 ? right : degrees);
        });
    });
    return dial;
}

PropertyItem& ParameterAngleItem::AddValueInput() {
    return AddDial(*content, "DefaultValue", FullTurn);
}

void ParameterAngleItem::AddLimits(Node& parent) {
    fromDropDown = &AddField<VariableChoice>(parent);
    fromDropDown->Init("pickFrom", "lbl_variable_pick_from", {"{0, 90, 180, 270}", "lbl_between_2_angles"});
    fromDropDown->chosen.Subscribe(this, [this](int index) { OnFromDropDownValueChanged(index); });
    between2Angles = &Node::Create("Between", &parent);
    randomMinValueInput = &AddDial(*between2Angles, "RandomMinValue", 0);
    randomMaxValueInput = &AddDial(*between2Angles, "RandomMaxValue", FullTurn);
}

void ParameterAngleItem::InitLimits(RandomVariableBehavior& variable) {
    // The cast is unchecked, so this row may only be bound to an angle variable.
    const bool fourDirections = static_cast<ZGlobalAngleBehavior&>(variable).IsUsing4Directions();
    fromDropDown->Show(fourDirections ? FourDirections : BetweenTwoAngles);
    // With four directions there is no range to edit: both dials disappear and the bindings below
    // are skipped.
    between2Angles->SetActive(!fourDirections);
    if (fourDirections)
        return;
    // As a lower limit, "right" has to be 0: a range stored as 360 to 90 becomes 0 to 90. This
    // happens before the dial is bound, and without an undo step, since merely showing the row can
    // trigger it.
    if (variable.Get("RandomMinValue").ToFloat() == FullTurn)
        Edits::WithoutUndo([&] { variable.SetRandomMinimumValue(0); });
    randomMinValueInput->Init(variable, "RandomMinValue");
    randomMaxValueInput->Init(variable, "RandomMaxValue");
}

void ParameterAngleItem::OnFromDropDownValueChanged(int index) {
    // One undo step covers the new mode and the minimum that `InitLimits` may correct. Index 0
    // turns the four directions on, index 1 turns them off and shows the dials.
    Edits::AsOneUndoStep([&] {
        auto& variable = static_cast<ZGlobalAngleBehavior&>(*GlobalBehavior());
        variable.SetUsing4Directions(index == FourDirections);
        InitLimits(variable);
    });
}

} // namespace zavvo
