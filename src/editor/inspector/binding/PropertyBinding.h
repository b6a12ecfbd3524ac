#pragma once

#include "editor/inspector/binding/ComponentMemberInfo.h"

namespace zavvo {

/// Keeps a member of one component in step with a member of another, for as long as it is enabled. To change either
/// end, call `Unbind` before and `Bind` after.
class PropertyBinding final : public Component {
public:
    /// Does nothing unless both ends are valid.
    void Bind();
    void Unbind();
    bool IsBound() const { return sourceProperty && sourceProperty->IsAlive() && targetProperty->IsAlive(); }
    /// Copies the source to the target, changed or not.
    void Refresh();
    /// Both ends are there, and of one type.
    bool CanSynchronize() const;
    std::string ToString() const { return "Bind " + DataSource.ToString() + " -> " + DataTarget.ToString(); }

    ComponentMemberInfo DataSource;
    ComponentMemberInfo DataTarget;
    /// For a number that is shown as text: "{0}" or, with decimals, "{0:0.00}", among any other text. A malformed one
    /// disables the binding.
    std::string FormatString;
    /// When both ends change in one frame, the source wins.
    bool TwoWay = false;

private:
    void OnEnable() override { Bind(); }
    void OnStart() override { Bind(); }
    void OnDisable() override { Unbind(); }
    void OnFrame() override;

    std::optional<ObservableProperty> sourceProperty;
    std::optional<ObservableProperty> targetProperty;
};

} // namespace zavvo
