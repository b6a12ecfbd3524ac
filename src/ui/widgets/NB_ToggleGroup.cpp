/*
 * Keeps the registered toggles exclusive: when one goes on, it calls `NotifyToggleOn`, and the
 * group calls `Set(false)` on the rest. Those toggles in turn ask the group whether another is on,
 * and may go off because the new one already is.
 */
#include "ui/widgets/NB_ToggleGroup.h"

#include "ui/widgets/NB_Toggle.h"

#include <fmt/format.h>

namespace zavvo {

void NB_ToggleGroup::RegisterToggle(NB_Toggle& toggle) {
    // Toggles register again when their activity changes, so a second entry must be avoided.
    if (std::ranges::count(toggles, &toggle, &Handle<NB_Toggle>::Get) == 0)
        toggles.emplace_back(&toggle);
}

void NB_ToggleGroup::UnregisterToggle(NB_Toggle& toggle) {
    std::erase_if(toggles, [&](const NB_Toggle* member) { return member == &toggle; });
}

void NB_ToggleGroup::NotifyToggleOn(NB_Toggle& toggle) {
    if (std::ranges::count(toggles, &toggle, &Handle<NB_Toggle>::Get) == 0) {
        throw std::invalid_argument(fmt::format("Toggle {0} is not part of ToggleGroup {1}",
                                                toggle.objectName().toStdString() + " (NB_Toggle)",
                                                name + " (NB_ToggleGroup)"));
    }
    SwitchOffAllBut(&toggle);
}

std::vector<NB_Toggle*> NB_ToggleGroup::ActiveToggles() const {
    std::vector<NB_Toggle*> on;
    for (NB_Toggle* toggle : toggles) {
        if (toggle && toggle->IsOn())
            on.push_back(toggle);
    }
    return on;
}

void NB_ToggleGroup::SetAllTogglesOff() {
    // Without this permission the last toggle would put itself back on inside `Set`. The earlier
    // setting returns afterwards.
    const bool allowed = std::exchange(allowSwitchOff, true);
    SwitchOffAllBut(nullptr);
    allowSwitchOff = allowed;
}

void NB_ToggleGroup::SwitchOffAllBut(const NB_Toggle* spared) {
    // Listeners may change the membership.
    for (NB_Toggle* toggle : std::vector(toggles)) {
        // A listener may have destroyed a toggle since the copy was made, which leaves its handle
        // empty.
        if (toggle && toggle != spared)
            toggle->Set(false);
    }
}

} // namespace zavvo
