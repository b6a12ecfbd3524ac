#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "platform/graphics/Picture.h"

#include <span>

namespace zavvo {

constexpr Rect WholeTexture{0, 0, 1, 1};

inline Pixel ToPixel(Color color) {
    const Color32 bytes = color.ToBytes();
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// Takes what the renderers show to one camera, in world units, and adds it to a `Picture`.
class DrawList {
public:
    /// Begins a pass of `picture`, which is `pixelHeight` high. See `Camera::ViewToWorld`.
    DrawList(Picture& picture, const Affine& viewToWorld, float pixelHeight);

    /// The part of the world that can be in the picture.
    const Rect& View() const { return view; }
    /// The length of a pixel in world units.
    float PixelSize() const { return pixelSize; }
    /// Whether a direction of the world runs across the picture's rows and columns, and not along them.
    bool IsSlanted(Vec2 direction) const;

    /// Lets the quads that follow cover only this rectangle of the picture, from (0, 0) at its bottom left corner to
    /// (1, 1) at its top right, or, with none, the whole picture.
    void Clip(const std::optional<Rect>& part);

    /// Chooses the paint of the quads that follow. A null texture is plain white; `repeat` wraps even a clamped one.
    void Use(const TexturePtr& texture, Blend blend = Blend::Alpha, bool repeat = false);

    /// Room for `count` quads, to be filled before the next call: four vertices each, in order round the edge.
    std::span<Vertex> AddQuads(std::size_t count);
    /// Shows the part `uv` of the texture on a rectangle of a node.
    void AddRect(const Affine& localToWorld, const Rect& local, const Rect& uv, Pixel color);
    /// A straight, plain, alpha-blended stroke with smooth edges. Call `Use` again after it.
    void AddLine(Vec2 from, Vec2 to, float width, Color color);

private:
    Picture& picture;
    Rect view;
    Vec2 up;
    float pixelSize;
};

} // namespace zavvo
