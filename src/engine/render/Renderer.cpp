/*
 * Keeps a renderer in the render system's list from construction to destruction, and reports its
 * changes and the wish to watch it there.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"

namespace zavvo {

Renderer::Renderer() : index(RenderSystem::Current().renderers.size()) {
    RenderSystem::Current().renderers.push_back(this);
}

Renderer::~Renderer() {
    std::vector<Renderer*>& renderers = RenderSystem::Current().renderers;
    // The last renderer fills the gap and learns its new index, so removal needs no search but
    // does not keep the order. For the last one itself, both assignments change nothing.
    renderers[index] = renderers.back();
    renderers[index]->index = index;
    renderers.pop_back();
}

void Renderer::Changed() {
    RenderSystem::Current().Changed();
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled())
        return false;
    const Rect bounds = Bounds();
    return std::ranges::any_of(Camera::OnScreen(), [&](const Camera* camera) {
        return camera->Draws(GetNode().Layer()) && camera->Sees(bounds);
    });
}

Event<bool>& Renderer::VisibilityChanged() {
    // Only the first request adds a handle, so `Present` checks a renderer once however many ask.
    if (!std::exchange(watched, true))
        RenderSystem::Current().watched.emplace_back(this);
    return visibilityChanged;
}

} // namespace zavvo
