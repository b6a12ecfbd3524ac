#pragma once

#include "ui/widgets/SelectableState.h"

namespace zavvo {

class ToggleGroupState;

/// On or off. Its face is `Switch`, or any other `Pressable`, which then shows as selected.
class ToggleState : public SelectableState {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)
    Q_PROPERTY(bool fades READ Fades NOTIFY changed)

public:
    enum class ToggleTransition { None, Fade };

    using SelectableState::SelectableState;
    ~ToggleState() override;

    bool IsOn() const { return isOn; }
    /// The last toggle that is on in a group that allows no switch-off stays on, and reports true.
    void Set(bool value, bool sendCallback = true);
    /// What a click does.
    Q_INVOKABLE void Press();

    ToggleGroupState* Group() const;
    void SetGroup(ToggleGroupState* value) { SetToggleGroup(value, true); }

    bool Fades() const { return toggleTransition == ToggleTransition::Fade; }
    void SetTransition(ToggleTransition value) { Change(toggleTransition, value); }

    Event<bool> onValueChanged;
    /// Only for the user's own doing, after `onValueChanged`.
    Event<> onToggleClick;

private:
    void OnActiveChanged() override;
    void SetToggleGroup(ToggleGroupState* newGroup, bool setMemberValue);

    bool isOn = false;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Handle<ToggleGroupState> group;
};

} // namespace zavvo
