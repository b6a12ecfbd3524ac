#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace zavvo {

/// Says how large the overlays of a scene are drawn: as if the screen had the reference resolution.
class CanvasScaler final : public Component {
public:
    /// Screen pixels to the canvas unit.
    float ScaleFactor() const;

    Vec2 referenceResolution{2048, 1536};
    /// 0 fits the width, 1 the height.
    float matchWidthOrHeight = 1;
};

} // namespace zavvo
