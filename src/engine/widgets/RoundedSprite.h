#pragma once

#include "engine/render/Sprite.h"

namespace zavvo {

enum class Rim { None, Grey };

/// A white rectangle with round corners, made to be stretched and tinted; a disc at twice its radius, which is in the
/// units of the node that shows it. The rim keeps a white widget visible on a white background.
SpritePtr RoundedSprite(float radius, Rim rim = Rim::None);

} // namespace zavvo
