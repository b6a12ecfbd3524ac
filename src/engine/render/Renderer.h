#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace zavvo {

class DrawList;

/// Back to front.
enum class SortingLayer { Backdrop, Foreground, Lines };

/// A component that shows something while it is enabled and its node is active. Renderers are drawn by sorting layer,
/// then by sorting order, then from the greatest z to the least, then in order of creation.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer value) { sortingLayer = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }
    void SetMaterial(Material value) { material = std::move(value); }

    /// The upright rectangle of the world that holds what is shown; a point at the node when there is nothing.
    virtual Rect Bounds() const = 0;
    /// Called for each picture whose view the bounds reach into. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// Whether the bounds are in view of a camera on the screen right now. Needs no display.
    bool IsVisible() const;
    /// Raised after a frame's late calls when `IsVisible` has changed; it counts as false at first. Asking for the
    /// event costs a check in every frame from then on, so prefer `IsVisible` where that will do.
    Event<bool>& VisibilityChanged();

private:
    friend class RenderSystem;

    SortingLayer sortingLayer = SortingLayer::Backdrop;
    int sortingOrder = 0;
    Material material;
    /// The place in the render system's list.
    std::size_t index;
    bool watched = false;
    bool wasVisible = false;
    Event<bool> visibilityChanged;
};

} // namespace zavvo
