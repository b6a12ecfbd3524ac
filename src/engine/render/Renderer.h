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
    void SetSortingLayer(SortingLayer value) {
        sortingLayer = value;
        Changed();
    }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) {
        sortingOrder = value;
        Changed();
    }

    /// Counts as a change, as the material may be written through it.
    Material& GetMaterial() {
        Changed();
        return material;
    }
    const Material& GetMaterial() const { return material; }
    void SetMaterial(Material value) {
        material = std::move(value);
        Changed();
    }

    /// The upright rectangle of the world that holds what is shown; a point at the node when there is nothing.
    virtual Rect Bounds() const = 0;
    /// Called for each picture whose view the bounds reach into. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// Whether what is drawn may change without the renderer's being told: with the clock, or with state that it reads
    /// from others. The screen's picture is recorded again in every frame while a restless renderer is switched on;
    /// otherwise only after a change of a renderer, pose, layer, camera, texture or switch, or of the screen's size. A
    /// renderer comes and goes with its switch, since it is drawn only while it is switched on. The render system asks
    /// each switched-on renderer once a frame.
    virtual bool Restless() const { return true; }

    /// Whether the bounds are in view of a camera on the screen right now. Needs no display.
    bool IsVisible() const;
    /// Raised after a frame's late calls when `IsVisible` has changed; it counts as false at first. Asking for the
    /// event costs a check in every frame from then on, so prefer `IsVisible` where that will do.
    Event<bool>& VisibilityChanged();

protected:
    /// Tells the render system that what this renderer draws may have changed. Each setter of a renderer that is not
    /// restless calls it.
    void Changed();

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
