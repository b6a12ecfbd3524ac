/*
 * Lays a text out when it is first needed and draws it in a box centred on its node. Up to two
 * layouts are remembered: one without wrapping, which also tells the preferred width, and one
 * wrapped to the box. Bounds and Draw share the same layout and transform, so they agree on where
 * the text is.
 */
#include "engine/text/TextRenderer.h"

#include "engine/scene/Node.h"
#include "engine/text/DrawText.h"

namespace zavvo {

TextRenderer::TextRenderer(std::string text) : text(std::move(text)) {
    SetSortingLayer(SortingLayer::Foreground);
}

void TextRenderer::SetGradient(Color top, Color bottom) {
    topColor = top;
    bottomColor = bottom;
    Changed();
}

void TextRenderer::SetBoxSize(Vec2 value) {
    if (!IsFinite(value))
        return;
    // Only the width affects where lines wrap; a new height keeps both layouts.
    if (value.x != boxSize.x)
        wrapped.reset();
    boxSize = value;
    Changed();
}

const TextLayout& TextRenderer::Unwrapped() const {
    if (!unwrapped)
        unwrapped = TextLayout::Of(text, style);
    return *unwrapped;
}

const TextLayout& TextRenderer::Layout() const {
    if (!wordWrap || boxSize.x <= 0 || PreferredWidth() <= boxSize.x)
        return Unwrapped();
    if (!wrapped) {
        TextStyle boxed = style;
        boxed.wrapWidth = boxSize.x;
        wrapped = TextLayout::Of(text, boxed);
    }
    return *wrapped;
}

Affine TextRenderer::LayoutToWorld() const {
    // The layout hangs down from y = 0, so half its height centres it. Left-aligned in a box 4
    // wide, its lines start at x = -2.
    const Vec2 anchor((ShareBeforeAnchor(style.alignment) - 0.5f) * boxSize.x, Layout().size.y / 2);
    return GetNode().LocalToWorld() * Affine{.origin = anchor};
}

Rect TextRenderer::Bounds() const {
    const Vec2 size = Layout().size;
    return Rect{-ShareBeforeAnchor(style.alignment) * size.x, -size.y, size.x, size.y}.Mapped(LayoutToWorld());
}

void TextRenderer::Draw(DrawList& list) {
    const Material& paint = GetMaterial();
    DrawText(list, Layout(), LayoutToWorld(), {topColor * paint.tint, bottomColor * paint.tint, paint.blend});
}

} // namespace zavvo
