#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace zavvo {

/// Stretches a sprite, all but its border, over a rectangle of a node.
void DrawNineSlice(DrawList& list, const Sprite& sprite, const Affine& localToWorld, const Rect& local, Pixel tint,
                   Blend blend);

} // namespace zavvo
