#pragma once

#include "editor/inspector/widgets/PropertyToggle.h"
#include "editor/inspector/widgets/PropertyVector.h"
#include "editor/stage/Joystick.h"

namespace zavvo {

/// The World tab for the shape of the game's screen, and for where its camera starts and how much it sees.
class ViewportView final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::ToggleState* orientationToggle MEMBER orientationToggle CONSTANT)
    Q_PROPERTY(zavvo::PropertyToggle* aspectToggle MEMBER aspectToggle CONSTANT)
    Q_PROPERTY(zavvo::PropertyVector* viewportVector MEMBER viewportVector CONSTANT)
    Q_PROPERTY(zavvo::ToggleState* editViewportToggle MEMBER editViewportToggle CONSTANT)
    Q_PROPERTY(zavvo::Joystick* viewportJoystick MEMBER viewportJoystick CONSTANT)

public:
    Q_INVOKABLE void SeeMore();
    Q_INVOKABLE void LookCloser();

private:
    void OnCreate() override;
    void OnEnable() override { SetViewport(); }
    void OnFrame() override;

    void SetViewport();
    void ShowEditViewport(bool show);
    void SetViewportPosition(Vec2 delta) { tilt = delta; }
    void SaveViewportPosition();

    ToggleState* orientationToggle = new ToggleState(this);
    PropertyToggle* aspectToggle = nullptr;
    PropertyVector* viewportVector = nullptr;
    ToggleState* editViewportToggle = new ToggleState(this);
    Joystick* viewportJoystick = nullptr;
    /// Of the stick, while it is held.
    std::optional<Vec2> tilt;
};

} // namespace zavvo
