#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Event.h"

#include <QColor>
#include <QObject>

namespace zavvo {

/// Picks a colour by hue, saturation and brightness, each from 0 to 1, or by its hexadecimal code.
class HsvColorPicker final : public QObject {
    Q_OBJECT
    Q_PROPERTY(float hue MEMBER hue NOTIFY changed)
    Q_PROPERTY(float saturation MEMBER saturation NOTIFY changed)
    Q_PROPERTY(float brightness MEMBER brightness NOTIFY changed)
    Q_PROPERTY(QColor color READ Opaque NOTIFY changed)
    Q_PROPERTY(QString hex MEMBER hex NOTIFY changed)

public:
    using QObject::QObject;

    Color CurrentColor() const { return color; }
    void SetCurrentColor(Color value);
    /// The same, but tells nobody.
    void Show(Color value);
    QColor Opaque() const;

    /// White, grey and black have no hue to change, so this gives them some colour first.
    Q_INVOKABLE void PickHue(float value);
    Q_INVOKABLE void PickShade(float newSaturation, float newBrightness);
    /// Takes RGB, RGBA, RRGGBB, RRGGBBAA or the name of a colour, and ignores all else.
    Q_INVOKABLE void HexToCol(const QString& text);
    /// While the user types a code, no change of colour replaces it.
    Q_INVOKABLE void IsWriting() { isWritingHex = true; }
    Q_INVOKABLE void IsNotWriting();
    Q_INVOKABLE void EndGesture() { released(); }

    Event<Color> onValueChanged;
    Event<float, float, float> onHSVChanged;
    Event<> released;

signals:
    void changed();

private:
    void ColToHex();
    void SendChangedEvent();

    Color color;
    float hue = 0;
    float saturation = 0;
    float brightness = 1;
    QString hex = "FFFFFF";
    bool isWritingHex = false;
};

} // namespace zavvo
