/*
 * Records what cameras see into a picture, one pass for each camera, and can skip the work while
 * the counters and size in `Sources` stand still and no active renderer is restless. A pass
 * gathers the renderers in view, sorts them and has them draw one after another into a shared
 * list. `Present` first tells watchers whose visibility has changed, then raises `presenting`.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "platform/graphics/Texture.h"

namespace zavvo {

void RenderSystem::Record(Picture& picture, int width, int height) {
    picture.Clear();
    for (const Camera* camera : cameras)
        AddPass(picture, width, height, *camera);
}

bool RenderSystem::RecordIfChanged(Picture& picture, int width, int height, std::optional<Sources>& sources) {
    // Each is asked in every frame, since a renderer may learn from the asking that it has settled.
    bool restless = false;
    // The question stands left of the `||`, so one restless renderer does not keep the rest from
    // being asked.
    for (const Renderer* renderer : renderers)
        restless = (renderer->IsActiveAndEnabled() && renderer->Restless()) || restless;
    // Empty `sources` equal nothing, so the first call records.
    if (!restless && sources == Now(width, height))
        return false;
    Record(picture, width, height);
    // What the renderers did while they drew is in the picture already.
    sources = Now(width, height);
    return true;
}

RenderSystem::Sources RenderSystem::Now(int width, int height) const {
    return {.renderers = changes,
            .poses = Node::ScenePoseVersion(),
            .layers = Node::LayerChanges(),
            .switches = Component::Switches(),
            .textures = Texture::Changes(),
            .width = width,
            .height = height};
}

void RenderSystem::Record(Picture& picture, int width, int height, const Camera& camera) {
    picture.Clear();
    AddPass(picture, width, height, camera);
}

void RenderSystem::AddPass(Picture& picture, int width, int height, const Camera& camera) {
    if (const std::optional<Color> color = camera.ClearColor())
        picture.Clear(ToPixel(*color));
    // At least one pixel each way, so that the aspect ratio never divides by zero.
    const Vec2 size = glm::max(Vec2(width, height), 1.f);
    DrawList list(picture, camera.ViewToWorld(size.x / size.y), size.y);

    inView.clear();
    for (Renderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        const Node& node = renderer->GetNode();
        if (!camera.Draws(node.Layer()) || !renderer->Bounds().Overlaps(list.View()))
            continue;
        // Adding keeps negative orders right: layer 1 with order -5 gives 4294967291, still above
        // layer 0 with order 2147483647.
        const std::int64_t order = (static_cast<std::int64_t>(renderer->sortingLayer) << 32) + renderer->sortingOrder;
        const float z = node.Position().z;
        // Negated so that the greatest z sorts first. A NaN would break the strict ordering that
        // `std::sort` relies on, so it counts as 0.
        inView.push_back({order, std::isnan(z) ? 0 : -z, renderer->InstanceId(), renderer});
    }
    std::sort(inView.begin(), inView.end());
    for (const Placed& placed : inView) {
        list.Clip(camera.ClipOf(placed.renderer->GetNode().Layer()));
        Guarded(typeid(*placed.renderer), [&] { placed.renderer->Draw(list); });
    }
}

void RenderSystem::Present() {
    std::erase(watched, nullptr);
    // A handler may watch more renderers, or destroy some.
    for (std::size_t i = 0; i < watched.size(); ++i) {
        Renderer* renderer = watched[i];
        if (renderer && renderer->IsVisible() != renderer->wasVisible) {
            // Written before the event is raised, since a handler may destroy the renderer.
            renderer->wasVisible = !renderer->wasVisible;
            renderer->visibilityChanged(renderer->wasVisible);
        }
    }
    presenting();
    // Cleared only after the handlers have run, so `PictureHeld` is still false for them once
    // after `HoldPicture`, and they can show the picture that is then held.
    holdBegins = false;
}

} // namespace zavvo
