#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/ImageWidget.h"

namespace zavvo {

struct Keystroke;

/// One line of text that the player can edit, with a caret and no selection, on its image. A press gives it the
/// keyboard; Return, Escape or a press elsewhere takes that away. A long text scrolls to keep the caret in view.
class TextFieldWidget final : public ImageWidget, public PointerHandler {
public:
    /// In the node's units; the letters are sized to the height.
    explicit TextFieldWidget(Vec2 size = {160, 40});

    /// The field that has the keyboard, if any.
    static TextFieldWidget* Focused();

    const std::string& GetText() const { return text; }
    /// Another text puts the caret at its end.
    void SetText(std::string value);
    /// Shown faintly while there is no text.
    void SetPlaceholder(std::string value) { placeholder = std::move(value); }
    void SetFont(Font value) { font = value; }
    void SetTextColor(Color value) { textColor = value; }

    /// A byte offset into the text.
    std::size_t Caret() const { return caret; }
    bool HasFocus() const { return Focused() == this; }
    /// Does nothing unless the field is shown and interactable.
    void Focus();
    void EndEditing();

    void SetInteractable(bool value) override;
    void Draw(DrawList& list) override;
    /// The caret blinks, and the text and its scrolling change with the keys.
    bool Restless() const override { return true; }

    /// Raised whenever the text changes, by the player's doing or the program's.
    Event<const std::string&> textChanged;
    /// Raised by the Return key.
    Event<const std::string&> submitted;

private:
    void OnDisable() override { EndEditing(); }
    void OnFrame() override;
    FrameOrder Order() const override { return FrameOrder::Input; }
    void OnPointerDown(const PointerEvent& event) override;

    void Apply(const Keystroke& keystroke);
    void Insert(std::string typed);
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void MoveCaret(std::size_t offset);

    TextLayout LayOut(std::string_view line) const;
    float WidthUpTo(std::size_t offset) const { return LayOut(std::string_view(text).substr(0, offset)).size.x; }
    std::size_t OffsetNearest(float x) const;
    Rect TextArea() const;

    std::string text;
    std::string placeholder;
    Font font;
    Color textColor = Color::FromHex(0x23264A);
    std::size_t caret = 0;
    /// How far the text has moved to the left.
    float scroll = 0;
    double caretMovedAt = 0;
    std::uint64_t focusedInFrame = 0;
};

} // namespace zavvo
