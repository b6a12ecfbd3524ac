/*
 * Keeps one colour in three forms, as RGBA, as hue, saturation and brightness, and as hexadecimal
 * text, and brings the others up to date when one changes. Picks and typed codes end in
 * SendChangedEvent, whereas Show only refreshes what is displayed. The alpha comes from Show or a
 * typed code, and picking a hue or shade keeps it.
 */
#include "editor/inspector/widgets/inputs/HsvColorPicker.h"

#include <QRegularExpression>

namespace zavvo {
namespace {

Color FromQt(const QColor& color, float alpha) {
    return {color.redF(), color.greenF(), color.blueF(), alpha};
}

std::optional<Color> ReadColor(QString text) {
    static const QRegularExpression Code("^#?([[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})$");
    text = text.trimmed();
    QString digits = Code.match(text).captured(1);
    if (digits.isEmpty()) {
        const bool named = QColor::colorNames().contains(text, Qt::CaseInsensitive);
        return named ? std::optional(FromQt(QColor::fromString(text), 1)) : std::nullopt;
    }
    // Doubles each digit of a short code, so F80 becomes FF8800, which the padding below turns
    // into FF8800FF.
    if (digits.size() <= 4)
        digits.replace(QRegularExpression("(.)"), "\\1\\1");
    // Qt would take the alpha from the front.
    const std::uint32_t rgba = digits.leftJustified(8, 'F').toUInt(nullptr, 16);
    return Color::FromHex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

} // namespace

QColor HsvColorPicker::Opaque() const {
    const Color32 bytes = color.ToBytes();
    return {bytes.r, bytes.g, bytes.b};
}

void HsvColorPicker::Show(Color value) {
    color = value;
    const QColor shown = Opaque();
    // Qt gives greys a hue of -1. The last hue then stays, so a colour dragged to grey and back
    // keeps it.
    if (shown.hsvHueF() >= 0)
        hue = shown.hsvHueF();
    saturation = shown.hsvSaturationF();
    brightness = shown.valueF();
    ColToHex();
}

void HsvColorPicker::SetCurrentColor(Color value) {
    if (value == color)
        return;
    Show(value);
    SendChangedEvent();
}

void HsvColorPicker::PickHue(float value) {
    constexpr float Faint = 0.05f;
    constexpr float Clear = 0.8f;
    hue = Clamp01(value);
    // White has saturation 0 and brightness 1, so it gets 0.8 and keeps 1.
    PickShade(saturation < Faint ? Clear : saturation, brightness < Faint ? Clear : brightness);
}

void HsvColorPicker::PickShade(float newSaturation, float newBrightness) {
    saturation = Clamp01(newSaturation);
    brightness = Clamp01(newBrightness);
    color = FromQt(QColor::fromHsvF(hue, saturation, brightness), color.a);
    // A pick ends the typing, or ColToHex would leave the old code in the field.
    isWritingHex = false;
    ColToHex();
    SendChangedEvent();
}

void HsvColorPicker::HexToCol(const QString& text) {
    hex = text;
    if (const std::optional<Color> typed = ReadColor(text))
        SetCurrentColor(*typed);
}

void HsvColorPicker::IsNotWriting() {
    isWritingHex = false;
    ColToHex();
    released();
}

void HsvColorPicker::ColToHex() {
    if (!isWritingHex)
        hex = Opaque().name().mid(1).toUpper();
    emit changed();
}

void HsvColorPicker::SendChangedEvent() {
    onValueChanged(color);
    onHSVChanged(hue, saturation, brightness);
}

} // namespace zavvo
