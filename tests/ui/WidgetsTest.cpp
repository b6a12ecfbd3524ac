/*
 * Checks the rules of toggle, slider and dropdown states by recording what onValueChanged reports,
 * so an extra or a missing notice fails a test just as a wrong value does.
 */
#include "support/EngineTest.h"
#include "ui/widgets/DropdownState.h"
#include "ui/widgets/SliderState.h"
#include "ui/widgets/ToggleGroupState.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {
namespace {

using testing::ElementsAre;

TEST(ToggleGroup, KeepsExactlyOneOfItsActiveTogglesOn) {
    ToggleGroupState group;
    ToggleState first, second;
    std::vector<bool> heard;
    first.SetGroup(&group);
    second.SetGroup(&group);
    first.onValueChanged.Subscribe([&](bool on) { heard.push_back(on); });
    first.Set(true);
    // The group refuses this switch-off, yet the toggle still notifies: that is the second true.
    // The false comes from pressing second.
    first.Set(false);
    second.Press();
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(&second));

    // An inactive toggle stays on beside first, and announcing it to the group throws.
    second.SetActive(false);
    first.Set(true);
    EXPECT_TRUE(second.IsOn());
    EXPECT_THROW(group.NotifyToggleOn(second), std::invalid_argument);
    second.SetActive(true);
    group.SetAllTogglesOff();
    EXPECT_FALSE(first.IsOn() || second.IsOn() || group.allowSwitchOff);
}

TEST(Slider, ClampsAndRoundsWhenItsRulesChange) {
    SliderState slider;
    std::vector<float> heard;
    slider.onValueChanged.Subscribe([&](float value) { heard.push_back(value); });
    slider.SetMinValue(2.5f);
    slider.SetMaxValue(10);
    // 2.5 rounds to 2 and 3.5 to 4, halves going to the even neighbour; 4.2 rounds to the current
    // 4 and is not heard.
    slider.SetWholeNumbers(true);
    slider.Set(3.5f);
    slider.Set(4.2f);
    slider.Set(99, false);
    // Both bounds are now 10, and this empty range has to give 0 instead of dividing by zero.
    slider.SetMinValue(10);
    EXPECT_THAT(heard, ElementsAre(2.5, 2, 4));
    EXPECT_EQ(slider.GetValue(), 10);
    EXPECT_EQ(slider.NormalizedValue(), 0);
}

TEST(Dropdown, ClampsToItsOptionsAndIgnoresValuesWithoutAny) {
    DropdownState dropdown;
    std::vector<int> heard;
    dropdown.onValueChanged.Subscribe([&](int index) { heard.push_back(index); });
    dropdown.SetValue(1);
    dropdown.AddOptions(std::vector<std::string>{"a", "b", "c"});
    // With three options 7 becomes 2 and -1 becomes 0. Four calls give three notices, so landing
    // on the same index is not always silent.
    for (const int index : {7, 7, 2, -1})
        dropdown.SetValue(index);
    EXPECT_THAT(heard, ElementsAre(2, 2, 0));
    dropdown.ClearOptions();
    EXPECT_TRUE(dropdown.CaptionText().isEmpty());
}

} // namespace
} // namespace zavvo
