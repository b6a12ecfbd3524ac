#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>
#include <utility>

namespace zavvo {

/// Shows the world, without perspective, around its node. It turns with the node and ignores the node's scale and z.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left corner.
class Camera final : public Component {
public:
    static constexpr Symbol MainTag = "MainCamera";
    static constexpr std::uint32_t AllLayers = ~0u;
    static constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

    /// The first camera, in drawing order, that is switched on and whose node has `MainTag`.
    static Camera* Main();
    /// The cameras that are switched on and draw to the screen, in drawing order. Invalidated by changing one.
    static std::span<Camera* const> OnScreen();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    /// Ignores a size that is 0 or not finite.
    void SetOrthographicSize(float value);

    /// A bit for each node layer that is drawn.
    std::uint32_t LayerMask() const { return layerMask; }
    void SetLayerMask(std::uint32_t value) {
        if (std::exchange(layerMask, value) != value)
            Changed();
    }
    bool Draws(int layer) const { return (layerMask & LayerBit(layer)) != 0; }

    /// The renderers on the layers of `layers` draw only inside `viewport`, a rectangle of viewport points; with none,
    /// everywhere.
    void SetClip(std::optional<Rect> viewport, std::uint32_t layers = AllLayers) {
        if (clip == viewport && clippedLayers == layers)
            return;
        clip = viewport;
        clippedLayers = layers;
        Changed();
    }
    std::optional<Rect> ClipOf(int layer) const { return (clippedLayers & LayerBit(layer)) != 0 ? clip : std::nullopt; }

    /// A camera draws over those of a lower order, and over older ones of its own.
    int DrawOrder() const { return drawOrder; }
    void SetDrawOrder(int value);

    /// What the picture is filled with first. Without one, the default, earlier cameras show through.
    std::optional<Color> ClearColor() const { return clearColor; }
    void SetClearColor(std::optional<Color> value) {
        if (std::exchange(clearColor, value) != value)
            Changed();
    }

    /// With a size of its own the camera leaves the screen alone, and is only drawn by `Screenshot`.
    void SetTargetSize(std::optional<glm::ivec2> pixels);
    Vec2 PixelSize() const;
    /// Width divided by height.
    float Aspect() const;

    Vec2 WorldToScreen(Vec2 point) const { return WorldToViewport(point) * PixelSize(); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return ViewportToWorld(pixel / PixelSize()); }
    Vec2 WorldToViewport(Vec2 point) const { return (ViewToWorld(Aspect()).InversePoint(point) + 1.f) / 2.f; }
    Vec2 ViewportToWorld(Vec2 point) const { return ViewToWorld(Aspect()).Point(point * 2.f - 1.f); }

    /// Where the square from (-1, -1) to (1, 1) lies in the world when it is a picture of that aspect.
    Affine ViewToWorld(float aspect) const;
    /// Whether any of a rectangle of the world is in view.
    bool Sees(const Rect& bounds) const;

private:
    void OnEnable() override { UpdateListing(); }
    void OnDisable() override { UpdateListing(); }
    void UpdateListing();
    /// Tells the render system that the screen's picture may have changed.
    void Changed();

    float orthographicSize = 5;
    std::uint32_t layerMask = AllLayers;
    int drawOrder = 0;
    std::optional<Color> clearColor;
    std::optional<glm::ivec2> targetSize;
    std::optional<Rect> clip;
    std::uint32_t clippedLayers = AllLayers;
};

} // namespace zavvo
