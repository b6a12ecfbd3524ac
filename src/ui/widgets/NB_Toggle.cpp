/*
 * Switches between on and off, alone or under the rules of a group. The group is told before
 * listeners are, so by then the other toggles are off. An inactive toggle remembers its group but
 * is not registered there.
 */
#include "ui/widgets/NB_Toggle.h"

#include "ui/widgets/NB_ToggleGroup.h"

namespace zavvo {

NB_Toggle::~NB_Toggle() {
    if (group)
        group->UnregisterToggle(*this);
}

NB_ToggleGroup* NB_Toggle::Group() const {
    return group;
}

void NB_Toggle::Set(bool value, bool sendCallback) {
    if (std::exchange(isOn, value) == value)
        return;
    // `isOn` already has the new value here, so `AnyTogglesOn` is false exactly when this was the
    // last one on.
    if (group && IsActive() && (isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff))) {
        isOn = true;
        group->NotifyToggleOn(*this);
    }
    emit changed();
    if (sendCallback)
        onValueChanged(isOn);
}

void NB_Toggle::Press() {
    if (!TakesInput())
        return;
    // Listeners called by `Set` may destroy this toggle.
    const Handle<NB_Toggle> self = this;
    Set(!isOn);
    if (self)
        onToggleClick();
}

void NB_Toggle::OnActiveChanged() {
    SetToggleGroup(IsActive() ? group.Get() : nullptr, false);
}

void NB_Toggle::SetToggleGroup(NB_ToggleGroup* newGroup, bool setMemberValue) {
    NB_ToggleGroup* const oldGroup = group;
    if (oldGroup)
        oldGroup->UnregisterToggle(*this);
    if (setMemberValue)
        group = newGroup;
    // Must come before `NotifyToggleOn`, which throws for an unregistered toggle.
    if (group && IsActive())
        group->RegisterToggle(*this);
    if (newGroup && newGroup != oldGroup && isOn && IsActive())
        newGroup->NotifyToggleOn(*this);
}

} // namespace zavvo
