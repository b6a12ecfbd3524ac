/*
 * Keeps a highlight window over a world position on the stage: Show stores the position and opens
 * the window, SetPos converts it to window points, and Drop starts the closing fade. DoAwake must
 * run first, because the other methods use the window it creates.
 */
#include "editor/stage/ZObjectHighlighter.h"

#include "editor/stage/StageSpace.h"

namespace zavvo {

void ZObjectHighlighter::DoAwake() {
    constexpr float FadeSeconds = 0.8f;
    WindowClips clips;
    clips.open.AnimationProperty = {{QVL_ClipProperty::Opasity}};
    clips.close.AnimationProperty = {{QVL_ClipProperty::Opasity, AnimationCurve::EaseInOut(0, 1, FadeSeconds, 0)}};
    window = &QVL_CanvasWindow::Create("Highlight", &GetNode(), std::move(clips));
}

void ZObjectHighlighter::Show(const char* hoverGlyph, const char* caption, Vec2 position) {
    glyph = hoverGlyph;
    captionKey = caption;
    savedPos = position;
    // The exchange comes first so that the flag is cleared even when the window is already
    // visible.
    if (std::exchange(dropped, false) || !Visible())
        window->Open(true);
    SetPos();
}

void ZObjectHighlighter::SetPos() {
    place = StageSpace::WorldToWindow(savedPos);
    emit changed();
}

void ZObjectHighlighter::Drop() {
    if (!Visible() || std::exchange(dropped, true))
        return;
    emit changed();
    window->Close(false, false);
}

void ZObjectHighlighter::Hide() {
    // A dropped highlight is left alone here, so its closing fade isn't cut short.
    if (!dropped)
        window->GetNode().SetActive(false);
}

} // namespace zavvo
