#pragma once

#include "engine/math/Math.h"
#include "ui/windows/BaseWindow.h"

#include <QObject>
#include <QPointF>
#include <QVector3D>

namespace zavvo {

/// A window on the screen. An `AnimatedWindow` item shows its pose.
class CanvasWindow : public QObject, public BaseWindow {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool shadowShown MEMBER shadowShown NOTIFY changed)
    Q_PROPERTY(float opacity READ Opacity NOTIFY changed)
    Q_PROPERTY(float scale READ Scale NOTIFY changed)
    Q_PROPERTY(QPointF offset READ Offset NOTIFY changed)
    Q_PROPERTY(QVector3D angles READ Angles NOTIFY changed)

public:
    CanvasWindow(std::string name, WindowClips clips) : BaseWindow(std::move(name), std::move(clips)) {}

    /// A closed window on a node of its own: with a parent, a part of a panel that comes and goes by itself.
    static CanvasWindow& Create(const std::string& name, Node* parent, WindowClips clips);

    bool IsShown() const { return IsActiveAndEnabled(); }
    bool IsShadowShown() const { return shadowShown; }
    float Opacity() const { return opacity; }
    float Scale() const;
    /// With y down, as items have it.
    QPointF Offset() const;
    QVector3D Angles() const;

    void UpdateWindow() override;
    void ShowShadow() override { SetShadow(true); }
    void HideShadow() override { SetShadow(false); }

signals:
    void changed();

private:
    void OnEnable() override { emit changed(); }
    void OnDisable() override { emit changed(); }
    void SetShadow(bool shown);
    void Apply(ClipProperty property, float value);

    bool shadowShown = false;
    float opacity = 1;
    Vec2 anchoredPosition{0};
    /// About x and y; the node has only the third angle.
    Vec2 tilt{0};
};

} // namespace zavvo
