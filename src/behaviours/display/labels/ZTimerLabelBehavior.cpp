/*
 * Keeps a running time in seconds and shows it as padded seconds and milliseconds. Setting "Value"
 * passes through ShowProperty, which copies the property into the clock. From then on OnFrame adds
 * each frame's delta while the game runs and "Active" is on, without writing the result back to
 * "Value".
 */
#include "behaviours/display/labels/ZTimerLabelBehavior.h"

#include "behaviours/display/labels/TypedNumber.h"
#include "engine/Time.h"
#include "engine/text/TextRenderer.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

// The width counts the sign, so a negative number gets one more column: with two digits, 5 gives
// "05" and -5 gives "-05".
std::string Padded(long long number, int digits) {
    return fmt::format("{:0{}}", number, number < 0 ? digits + 1 : digits);
}

/// Both halves of a negative time carry the sign.
std::string ClockText(float seconds, std::string_view secondsUnit, std::string_view millisecondsUnit) {
    // The bound lies inside the range of long long, because llround has no defined result for a
    // number beyond it.
    constexpr double Longest = 1e18;
    // There are no minutes: 75.25 seconds become 75250, which splits into "75" and "250".
    const long long total = std::llround(std::clamp(seconds * 1000.0, -Longest, Longest));
    return fmt::format("{}{}:{}{}", Padded(total / 1000, 2), secondsUnit, Padded(total % 1000, 3), millisecondsUnit);
}

} // namespace

void ZTimerLabelBehavior::BehaviorSetup() {
    IdentifyReadout();

    AddProperty("Active", Toggle("lbl_dsp_active", true));
    AddAction("SetActive", Toggle("lbl_dsp_set_active", true), Sets("Active"));
    AddProperty("Value", NumberField("lbl_dsp_value", 0.f));
    AddAction("SetTimer", NumberField("lbl_dsp_set_value", 0.f), Sets("Value"));
    // Only the clock goes back to zero. "Value" and "Active" stay as they are, and OnFrame shows
    // the change with the next frame it counts.
    AddAction("ResetTimer", Plain("lbl_dsp_reset_time"), [](ZTimerLabelBehavior& self) { self.time = 0; });
    AddTextColors(1);
    AddFont(7.f);
    AddDepthIndex(50.f);
    AddBasicComparisons();
    AddAction("Increase", Plain("lbl_dsp_inc"), [](ZTimerLabelBehavior& self) { self.Add(1); });
    AddAction("Decrease", Plain("lbl_dsp_dec"), [](ZTimerLabelBehavior& self) { self.Subtract(1); });
    AddArithmetic(0.f, 0.f);
    AddAction("ToggleTimer", Plain("lbl_dsp_toggle_time"),
              [](ZTimerLabelBehavior& self) { self.SetProperty("Active", !self.Get("Active").ToBool()); });

    AddLabelComponent();
    textRenderer->SetEvenDigits(true);
}

void ZTimerLabelBehavior::ShowProperty(Symbol name) {
    if (name != "Value")
        return TextBehavior::ShowProperty(name);
    ConvertTypedNumber(*this, name);
    time = Get(name).ToFloat();
    ShowText(ClockText(time, "s", "ms"));
}

void ZTimerLabelBehavior::OnFrame() {
    if (!behaviorRunning || !Get("Active").ToBool())
        return;
    time += Time::Delta();
    // The units appear only when the clock is set: 5 seconds read "05s:000ms" from ShowProperty
    // and "05:000" while counting.
    ShowText(ClockText(time, "", ""));
}

} // namespace zavvo
