/*
 * Turns one dropdown choice into four flags of a random variable and back. `Init` reads the flags
 * to show the choice, and a new choice writes all the flags and runs `Init` again. The frequency
 * field is visible only for the choice that draws at a time interval.
 */
#include "editor/globals/variables/VariableRandomSection.h"

#include "editor/globals/variables/VariableChoice.h"
#include "editor/inspector/Edits.h"
#include "editor/inspector/widgets/PropertyText.h"
#include "platform/Log.h"
#include "runtime/globals/RandomVariableBehavior.h"

namespace zavvo {
namespace {

// The values are the positions of the options given to the dropdown in `OnCreate`, so the two
// orders have to match.
enum Mode { AtStart, EveryFrame, EveryXSeconds, AtEventUse };

// The first flag that is set wins: a variable with both "at start" and "every X seconds" set
// counts as `AtStart`. With no flag set the result is empty.
std::optional<Mode> ModeOf(const RandomVariableBehavior& variable) {
    if (variable.IsRandomGenerationAtStart())
        return AtStart;
    if (variable.IsRandomGenerationEveryFrame())
        return EveryFrame;
    if (variable.IsRandomGenerationEveryXSeconds())
        return EveryXSeconds;
    if (variable.IsRandomGenerationAtEventUse())
        return AtEventUse;
    return std::nullopt;
}

} // namespace

void VariableRandomSection::OnCreate() {
    randomGenerationOptionsDropdown = &AddWidget<VariableChoice>(GetNode());
    randomGenerationOptionsDropdown->Init("pickWhen", "lbl_variable_pick_when",
                                          {"lbl_at_start", "lbl_every_frame", "lbl_time_interval", "lbl_on_event"});
    randomGenerationOptionsDropdown->chosen.Subscribe(
        this, [this](int index) { OnRandomGenerationOptionsDropdownnValueChanged(index); });
    randomGenFrequencyValueInput = &AddWidget<PropertyText>(GetNode());
    fields->Append(*randomGenerationOptionsDropdown);
    fields->Append(*randomGenFrequencyValueInput);
}

void VariableRandomSection::Init(RandomVariableBehavior& randomBehavior) {
    globalRandomBehavior = &randomBehavior;
    const std::optional<Mode> mode = ModeOf(randomBehavior);
    // Without a mode the dropdown keeps showing whatever it showed before.
    if (mode)
        randomGenerationOptionsDropdown->Show(*mode);
    else
        Log::Error("No random generation option");
    // An empty `mode` compares unequal to `EveryXSeconds`, so the field is hidden in that case
    // too.
    randomGenFrequencyValueInput->GetNode().SetActive(mode == EveryXSeconds);
    randomGenFrequencyValueInput->Init(randomBehavior, "RandomGenerationFrequency");
}

void VariableRandomSection::OnRandomGenerationOptionsDropdownnValueChanged(int index) {
    // Writing all four flags leaves one of them set: index 2 sets only "every X seconds". As one
    // undo step, undo cannot stop at a state with two flags or none.
    Edits::AsOneUndoStep([&] {
        globalRandomBehavior->SetRandomGenerationAtStart(index == AtStart);
        globalRandomBehavior->SetRandomGenerationEveryFrame(index == EveryFrame);
        globalRandomBehavior->SetRandomGenerationEveryXSeconds(index == EveryXSeconds);
        globalRandomBehavior->SetRandomGenerationAtEventUse(index == AtEventUse);
        Init(*globalRandomBehavior);
    });
}

} // namespace zavvo
