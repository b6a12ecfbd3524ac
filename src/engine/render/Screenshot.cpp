/*
 * Records the scene through the render system and paints the result off screen into an image. All
 * shots share one picture and one canvas, so each overwrites the recording before it. The
 * overloads without a size look one up and pass it on.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "platform/graphics/OffScreenCanvas.h"
#include "platform/graphics/Picture.h"

namespace zavvo::Screenshot {
namespace {

/// Kept between shots, because a live preview takes one in every frame.
struct Studio final : EngineSystem {
    OffScreenCanvas canvas;
    Picture picture;
};

} // namespace

std::optional<Image> OfScreen() {
    return OfScreen(Screen::Width(), Screen::Height());
}

std::optional<Image> OfScreen(int width, int height) {
    Studio& studio = Engine::Get<Studio>();
    // Recorded afresh for each shot, since the shared picture may still hold another camera's view
    // or another size.
    RenderSystem::Current().Record(studio.picture, width, height);
    return studio.canvas.Paint(studio.picture, width, height);
}

std::optional<Image> Of(const Camera& camera) {
    const glm::ivec2 size = camera.PixelSize();
    return Of(camera, size.x, size.y);
}

std::optional<Image> Of(const Camera& camera, int width, int height) {
    Studio& studio = Engine::Get<Studio>();
    RenderSystem::Current().Record(studio.picture, width, height, camera);
    return studio.canvas.Paint(studio.picture, width, height);
}

} // namespace zavvo::Screenshot
