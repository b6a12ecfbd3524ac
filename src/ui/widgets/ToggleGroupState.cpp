/*
 * Makes sure that a toggle going on switches its registered companions off. `ToggleState` calls in
 * when it joins, leaves or goes on, and the group answers with `Set(false)` on the others. That
 * call comes back to the group through `AnyTogglesOn`, so the toggle going on must already report
 * itself as on.
 */
#include "ui/widgets/ToggleGroupState.h"

#include "ui/widgets/ToggleState.h"

#include <fmt/format.h>

namespace zavvo {

void ToggleGroupState::RegisterToggle(ToggleState& toggle) {
    if (std::ranges::count(toggles, &toggle, &Handle<ToggleState>::Get) == 0)
        toggles.emplace_back(&toggle);
}

void ToggleGroupState::UnregisterToggle(ToggleState& toggle) {
    std::erase_if(toggles, [&](const ToggleState* member) { return member == &toggle; });
}

// Register first: a toggle from elsewhere is an error, not a silent join.
void ToggleGroupState::NotifyToggleOn(ToggleState& toggle) {
    if (std::ranges::count(toggles, &toggle, &Handle<ToggleState>::Get) == 0) {
        throw std::invalid_argument(fmt::format("Toggle {0} is not part of ToggleGroup {1}",
                                                toggle.objectName().toStdString() + " (ToggleState)",
                                                name + " (ToggleGroupState)"));
    }
    SwitchOffAllBut(&toggle);
}

std::vector<ToggleState*> ToggleGroupState::ActiveToggles() const {
    std::vector<ToggleState*> on;
    for (ToggleState* toggle : toggles) {
        if (toggle && toggle->IsOn())
            on.push_back(toggle);
    }
    return on;
}

// `ToggleState::Set` refuses to switch off the last toggle unless `allowSwitchOff` is set, so it
// is lifted for the duration of the loop.
void ToggleGroupState::SetAllTogglesOff() {
    const bool allowed = std::exchange(allowSwitchOff, true);
    SwitchOffAllBut(nullptr);
    allowSwitchOff = allowed;
}

void ToggleGroupState::SwitchOffAllBut(const ToggleState* spared) {
    // Listeners may change the membership.
    for (ToggleState* toggle : std::vector(toggles)) {
        // Toggles that are off already return early from `Set` and notify nobody.
        if (toggle && toggle != spared)
            toggle->Set(false);
    }
}

} // namespace zavvo
