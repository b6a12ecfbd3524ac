#pragma once

#include "engine/scene/Event.h"

#include <QObject>
#include <QPointF>

namespace zavvo {

/// A dial whose arrow turns towards the pointer. Right is 0 and up is 90.
class AngleInput final : public QObject {
    Q_OBJECT
    /// Whole degrees, up to 360.
    Q_PROPERTY(int angle READ Angle NOTIFY changed)

public:
    /// Where the arrow points while the dial is not turned.
    static constexpr float RestAngle = 90;

    using QObject::QObject;

    /// How far the dial is turned from rest, from 0 to 359.
    float GetValue() const;
    int Angle() const { return angle > 360 ? angle - 360 : angle; }
    void SetValue(float degrees);
    /// The same, but tells nobody.
    void Show(float degrees);

    /// From the dial's centre, with y down.
    Q_INVOKABLE void OnPointerDown(QPointF point);
    Q_INVOKABLE void OnDrag(QPointF point);
    Q_INVOKABLE void OnPointerUp();
    /// What an arrow key does.
    Q_INVOKABLE void Nudge(int degrees);

    Event<float> updateCallback;
    Event<> released;

signals:
    void changed();

private:
    int angle = 0;
};

} // namespace zavvo
