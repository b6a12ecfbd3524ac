#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace zavvo {

class NB_Toggle;

/// Toggles of which one is on at a time. They join with `NB_Toggle::SetGroup`, and count only while they are active.
class NB_ToggleGroup : public Object {
public:
    void RegisterToggle(NB_Toggle& toggle);
    void UnregisterToggle(NB_Toggle& toggle);
    /// Switches the others off. Throws for a toggle that is not registered.
    void NotifyToggleOn(NB_Toggle& toggle);

    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    /// Those that are on.
    std::vector<NB_Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    std::string name;
    bool allowSwitchOff = false;

private:
    void SwitchOffAllBut(const NB_Toggle* spared);

    std::vector<Handle<NB_Toggle>> toggles;
};

} // namespace zavvo
