#pragma once

#include "editor/inspector/widgets/inputs/HsvColorPicker.h"
#include "engine/scene/Component.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {

/// The colour of the scene's background. It reads the colour whenever its node is activated.
class PropertyBackgroundColor final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::HsvColorPicker* colorPicker MEMBER colorPicker CONSTANT)
    Q_PROPERTY(zavvo::ToggleState* tintToggle MEMBER tintToggle CONSTANT)

public:
    /// Shows the colour that the background has now.
    void Refresh();
    void UpdateCallback(Color color);
    /// White, and no picture.
    Q_INVOKABLE void Reset();

    HsvColorPicker* const colorPicker = new HsvColorPicker(this);
    /// Only opens and closes the picker.
    ToggleState* const tintToggle = new ToggleState(this);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

} // namespace zavvo
