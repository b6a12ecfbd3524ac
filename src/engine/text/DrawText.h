#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace zavvo {

struct TextPaint {
    /// At the height of the capitals and on the baseline of each line. Emoji take only their alpha.
    Color top;
    Color bottom;
    Blend blend = Blend::Alpha;
    /// What lies to the left and to the right of these is cut off; in the layout's units.
    float leftEdge = -std::numeric_limits<float>::infinity();
    float rightEdge = std::numeric_limits<float>::infinity();
};

void DrawText(DrawList& list, const TextLayout& layout, const Affine& layoutToWorld, const TextPaint& paint);

} // namespace zavvo
