#pragma once

#include "engine/math/Color.h"
#include "platform/graphics/Picture.h"

namespace zavvo {

/// How a renderer paints. Each renderer has its own.
struct Material {
    /// The built-in material at a resource path; a plain one for a path that has none.
    static Material Load(std::string_view path);

    Blend blend = Blend::Alpha;
    /// Multiplies the renderer's own colours.
    Color tint;
    /// For lines, trails and particles; a sprite brings its own. Null is plain white.
    TexturePtr texture;
    /// Whether `offset` has any effect.
    bool scrolls = false;
    /// Added to a sprite's texture coordinates, which wrap round; 1 is the whole picture.
    Vec2 offset{0};
};

} // namespace zavvo
