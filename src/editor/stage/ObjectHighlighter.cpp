/*
 * Shows a badge in a window of its own, tied to a world point that SetPos converts again when
 * asked. The dropped flag separates a badge that waits for a drop from one that is fading after
 * it.
 */
#include "editor/stage/ObjectHighlighter.h"

#include "editor/stage/StageSpace.h"

namespace zavvo {

void ObjectHighlighter::DoAwake() {
    constexpr float FadeSeconds = 0.8f;
    WindowClips clips;
    clips.open.AnimationProperty = {{ClipProperty::Opasity}};
    clips.close.AnimationProperty = {{ClipProperty::Opasity, AnimationCurve::EaseInOut(0, 1, FadeSeconds, 0)}};
    window = &CanvasWindow::Create("Highlight", &GetNode(), std::move(clips));
}

void ObjectHighlighter::Show(const char* hoverGlyph, const char* caption, Vec2 position) {
    glyph = hoverGlyph;
    captionKey = caption;
    savedPos = position;
    // The flag is cleared first, so a badge still fading opens again, while one that merely moves
    // does not.
    if (std::exchange(dropped, false) || !Visible())
        window->Open(true);
    SetPos();
}

void ObjectHighlighter::SetPos() {
    place = StageSpace::WorldToWindow(savedPos);
    emit changed();
}

void ObjectHighlighter::Drop() {
    // A hidden badge returns before the exchange, so its flag stays unset.
    if (!Visible() || std::exchange(dropped, true))
        return;
    emit changed();
    window->Close(false, false);
}

void ObjectHighlighter::Hide() {
    if (!dropped)
        window->GetNode().SetActive(false);
}

} // namespace zavvo
