#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace zavvo {

class ToggleState;

/// Toggles of which one is on at a time. They join with `ToggleState::SetGroup`, and count only while they are active.
class ToggleGroupState : public Object {
public:
    void RegisterToggle(ToggleState& toggle);
    void UnregisterToggle(ToggleState& toggle);
    /// Switches the others off. Throws for a toggle that is not registered.
    void NotifyToggleOn(ToggleState& toggle);

    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    /// Those that are on.
    std::vector<ToggleState*> ActiveToggles() const;
    void SetAllTogglesOff();

    std::string name;
    bool allowSwitchOff = false;

private:
    void SwitchOffAllBut(const ToggleState* spared);

    std::vector<Handle<ToggleState>> toggles;
};

} // namespace zavvo
