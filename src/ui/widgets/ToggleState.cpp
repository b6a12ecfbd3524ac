/*
 * Holds an on/off state that a group may overrule. `Set` stores the state, lets the group switch
 * the others off, and then notifies its own listeners. Only active toggles are registered with
 * their group, though an inactive one still remembers it.
 */
#include "ui/widgets/ToggleState.h"

#include "ui/widgets/ToggleGroupState.h"

namespace zavvo {

ToggleState::~ToggleState() {
    if (group)
        group->UnregisterToggle(*this);
}

ToggleGroupState* ToggleState::Group() const {
    return group;
}

void ToggleState::Set(bool value, bool sendCallback) {
    if (std::exchange(isOn, value) == value)
        return;
    // If A is on and B goes on, A reports false before B reports true. If A is the last one on, it
    // turns itself back on.
    if (group && IsActive() && (isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff))) {
        isOn = true;
        group->NotifyToggleOn(*this);
    }
    emit changed();
    if (sendCallback)
        onValueChanged(isOn);
}

void ToggleState::Press() {
    if (!TakesInput())
        return;
    const Handle<ToggleState> self = this;
    Set(!isOn);
    if (self)
        onToggleClick();
}

void ToggleState::OnActiveChanged() {
    // Passing false keeps `group` as it is, so the toggle can register again once active.
    SetToggleGroup(IsActive() ? group.Get() : nullptr, false);
}

void ToggleState::SetToggleGroup(ToggleGroupState* newGroup, bool setMemberValue) {
    ToggleGroupState* const oldGroup = group;
    if (oldGroup)
        oldGroup->UnregisterToggle(*this);
    if (setMemberValue)
        group = newGroup;
    // Registration precedes the notification below, which would otherwise throw.
    if (group && IsActive())
        group->RegisterToggle(*this);
    if (newGroup && newGroup != oldGroup && isOn && IsActive())
        newGroup->NotifyToggleOn(*this);
}

} // namespace zavvo
