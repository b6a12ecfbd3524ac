#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <QObject>
#include <QPointF>

namespace zavvo {

/// A stick for the editor's panels, which springs back when it is let go. Add it to a node and show it with a `Face`.
class Joystick final : public QObject, public Component {
    Q_OBJECT
    /// `Coordinates`, with y down.
    Q_PROPERTY(QPointF tilt READ Tilt NOTIFY moved)
    Q_PROPERTY(bool freezeHorizontal MEMBER freezeHorizontal CONSTANT)
    Q_PROPERTY(bool freezeVertical MEMBER freezeVertical CONSTANT)

public:
    /// Right and up are positive; never longer than 1.
    Vec2 Coordinates() const { return offset / radius; }
    QPointF Tilt() const { return {Coordinates().x, -Coordinates().y}; }

    /// In points from the stick's centre, with y down.
    Q_INVOKABLE void OnPointerDown(QPointF point);
    Q_INVOKABLE void OnDrag(QPointF point);
    Q_INVOKABLE void OnPointerUp();

    Event<Joystick&, Vec2> OnStartJoystickMovement;
    Event<Joystick&, Vec2> OnJoystickMovement;
    Event<Joystick&> OnEndJoystickMovement;

    /// The part of the way back that is covered in a second.
    Vec2 autoReturnSpeed{4, 4};
    /// The travel, in points, that gives a full tilt.
    float radius = 40;
    bool freezeHorizontal = true;
    bool freezeVertical = false;

signals:
    void moved();

private:
    void OnFrame() override;
    void OnDisable() override;
    void MoveKnob(QPointF point);

    Vec2 offset{0};
    bool held = false;
};

} // namespace zavvo
