#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace zavvo {

/// Shows a text in a box that is centred on its node, on the foreground sorting layer. The text is centred from top to
/// bottom and may overflow the box. Its em is 0.1 local units for each unit of font size. Measuring needs no display.
class TextRenderer final : public Renderer {
public:
    explicit TextRenderer(std::string text = {});

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }

    const TextStyle& Style() const { return style; }
    void SetFont(Font value) { Change(style.font, value); }
    void SetFontSize(float value) { Change(style.size, value); }
    void SetAlignment(TextAlignment value) { Change(style.alignment, value); }
    void SetMarkup(bool value) { Change(style.markup, value); }
    void SetEvenDigits(bool value) { Change(style.evenDigits, value); }

    /// White at first.
    Color TopColor() const { return topColor; }
    Color BottomColor() const { return bottomColor; }
    void SetColor(Color value) { SetGradient(value, value); }
    /// Runs down each line.
    void SetGradient(Color top, Color bottom);

    /// Zero at first. Lines wrap at a width above zero, unless wrapping is off.
    Vec2 BoxSize() const { return boxSize; }
    void SetBoxSize(Vec2 value);
    void SetWordWrap(bool value) {
        wordWrap = value;
        Changed();
    }

    /// The width of the text without wrapping, and its height as it wraps in the box.
    float PreferredWidth() const { return Unwrapped().size.x; }
    float PreferredHeight() const { return Layout().size.y; }
    Vec2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    const TextLayout& Layout() const;

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool Restless() const override { return false; }

private:
    template <class T> void Change(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        unwrapped.reset();
        wrapped.reset();
        Changed();
    }

    const TextLayout& Unwrapped() const;
    Affine LayoutToWorld() const;

    std::string text;
    TextStyle style;
    Color topColor;
    Color bottomColor;
    Vec2 boxSize{0};
    bool wordWrap = true;

    mutable std::optional<TextLayout> unwrapped;
    mutable std::optional<TextLayout> wrapped;
};

} // namespace zavvo
