#include "engine/widgets/TextFieldWidget.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Characters.h"
#include "engine/text/DrawText.h"
#include "engine/widgets/RoundedSprite.h"

namespace zavvo {
namespace {

// As shares of the field's height.
constexpr float CornerRadius = 0.25f;
constexpr float Padding = 0.25f;
constexpr float Em = 0.5f;
constexpr float CaretWidth = 0.04f;
constexpr float CaretHeight = 0.6f;

constexpr double BlinkSeconds = 1;
constexpr float PlaceholderAlpha = 0.45f;

struct KeyboardFocus final : EngineSystem {
    Handle<TextFieldWidget> field;
};

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

} // namespace

TextFieldWidget::TextFieldWidget(Vec2 size) : ImageWidget(RoundedSprite(size.y * CornerRadius, Rim::Grey), size) {
    ImageWidget::SetInteractable(true);
}

TextFieldWidget* TextFieldWidget::Focused() {
    return Engine::Get<KeyboardFocus>().field;
}

void TextFieldWidget::SetText(std::string value) {
    if (value != text)
        Replace(0, text.size(), value);
}

void TextFieldWidget::Focus() {
    if (!IsInteractable() || !IsActiveAndEnabled())
        return;
    if (TextFieldWidget* other = Focused(); other && other != this)
        other->EndEditing();
    Engine::Get<KeyboardFocus>().field = this;
    focusedInFrame = Time::FrameCount();
    MoveCaret(text.size());
}

void TextFieldWidget::EndEditing() {
    if (HasFocus())
        Engine::Get<KeyboardFocus>().field = nullptr;
    scroll = 0;
}

void TextFieldWidget::SetInteractable(bool value) {
    ImageWidget::SetInteractable(value);
    if (!value)
        EndEditing();
}

void TextFieldWidget::OnPointerDown(const PointerEvent& event) {
    const float x = Picking::LocalPoint(GetNode(), event.position).value_or(Vec2(0)).x - TextArea().x + scroll;
    const float oldScroll = scroll;
    Focus();
    scroll = oldScroll;
    MoveCaret(OffsetNearest(x));
}

void TextFieldWidget::OnFrame() {
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        if (HasFocus())
            Apply(keystroke);
    }
    const bool pressed = std::ranges::count(Input::Touches(), Touch::Phase::Began, &Touch::phase) > 0;
    if (pressed && focusedInFrame != Time::FrameCount())
        EndEditing();
}

void TextFieldWidget::Apply(const Keystroke& keystroke) {
    using enum Keystroke::Kind;
    switch (keystroke.kind) {
    case Text: return Insert(keystroke.text);
    case Backspace: return Replace(PreviousCharacter(text, caret), caret, "");
    case Delete: return Replace(caret, NextCharacter(text, caret), "");
    case Left: return MoveCaret(PreviousCharacter(text, caret));
    case Right: return MoveCaret(NextCharacter(text, caret));
    case Home: return MoveCaret(0);
    case End: return MoveCaret(text.size());
    case Cancel: return EndEditing();
    case Submit: EndEditing(); return submitted(std::string(text));
    }
}

void TextFieldWidget::Insert(std::string typed) {
    std::erase_if(typed, IsControl);
    const std::size_t room = TextLayout::MaxCodePoints - std::min(CountCodePoints(text), TextLayout::MaxCodePoints);
    Replace(caret, caret, FirstCodePoints(typed, room));
}

void TextFieldWidget::Replace(std::size_t from, std::size_t to, std::string_view with) {
    if (from == to && with.empty())
        return;
    text.replace(from, to - from, with);
    MoveCaret(from + with.size());
    // A copy, since a handler may change the text again.
    textChanged(std::string(text));
}

void TextFieldWidget::MoveCaret(std::size_t offset) {
    caret = offset;
    caretMovedAt = Time::UnscaledNow();
    if (!HasFocus())
        return;
    const float x = WidthUpTo(caret);
    const float room = TextArea().width;
    scroll = std::max(std::min({scroll, x, WidthUpTo(text.size()) - room}), std::max(x - room, 0.f));
}

TextLayout TextFieldWidget::LayOut(std::string_view line) const {
    std::string shown(FirstCodePoints(line, TextLayout::MaxCodePoints));
    std::ranges::replace_if(shown, IsControl, ' ');
    return TextLayout::Of(shown, {font, Size().y * Em / TextStyle::EmPerSize, TextAlignment::Left});
}

std::size_t TextFieldWidget::OffsetNearest(float x) const {
    const std::string_view shown = FirstCodePoints(text, TextLayout::MaxCodePoints);
    std::vector<std::size_t> starts;
    for (std::size_t offset = 0; offset < shown.size(); offset = NextCharacter(shown, offset))
        starts.push_back(offset);
    const auto after = std::ranges::partition_point(
        starts, [&](std::size_t start) { return (WidthUpTo(start) + WidthUpTo(NextCharacter(shown, start))) / 2 < x; });
    return after == starts.end() ? text.size() : *after;
}

Rect TextFieldWidget::TextArea() const {
    return Rect::Around(LocalRect().Center(), {std::max(Size().x - 2 * Padding * Size().y, 0.f), Size().y});
}

void TextFieldWidget::Draw(DrawList& list) {
    ImageWidget::Draw(list);
    const Rect area = TextArea();
    const Affine lineToWorld = GetNode().LocalToWorld() * Affine{.origin = {area.x - scroll, area.Center().y}};
    const Color ink = textColor * GetMaterial().tint;
    const Color letters = text.empty() ? ink.WithAlpha(ink.a * PlaceholderAlpha) : ink;
    const TextLayout layout = LayOut(text.empty() ? placeholder : text);
    DrawText(list, layout, lineToWorld * Affine{.origin = {0, layout.size.y / 2}},
             {.top = letters, .bottom = letters, .leftEdge = scroll, .rightEdge = scroll + area.width});

    if (HasFocus() && std::fmod(Time::UnscaledNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2) {
        const Vec2 caretSize = Vec2(CaretWidth, CaretHeight) * area.height;
        list.Use(nullptr);
        list.AddRect(lineToWorld, Rect::Around({WidthUpTo(caret), 0}, caretSize), WholeTexture, ToPixel(ink));
    }
}

} // namespace zavvo
