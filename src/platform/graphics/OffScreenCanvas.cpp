/*
 * Renders a picture into a framebuffer on a context of its own and reads it back as an `Image`.
 * The constructor sets up context, surface and painter in that order, and a painter exists only if
 * the context could be made current, so `Paint` tests for it first. The framebuffer is made on
 * demand and kept for the next picture.
 */
#include "platform/graphics/OffScreenCanvas.h"

#include "platform/Log.h"
#include "platform/graphics/GlPainter.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

namespace zavvo {

struct OffScreenCanvas::State {
    /// A window makes its own context current again before it draws.
    bool MakeCurrent() { return context.isValid() && context.makeCurrent(&surface); }

    QOpenGLContext context;
    QOffscreenSurface surface;
    std::optional<GlPainter> painter;
    std::optional<QOpenGLFramebufferObject> target;
};

OffScreenCanvas::OffScreenCanvas() : state(std::make_unique<State>()) {
    if (state->context.create()) {
        state->surface.setFormat(state->context.format());
        state->surface.create();
    }
    if (state->MakeCurrent())
        state->painter.emplace();
}

OffScreenCanvas::~OffScreenCanvas() {
    // OpenGL objects have to be freed while their context is current, so both go here, ahead of
    // the members' own destruction.
    if (state->MakeCurrent()) {
        state->target.reset();
        state->painter.reset();
        state->context.doneCurrent();
    }
}

std::optional<Image> OffScreenCanvas::Paint(const Picture& picture, int width, int height) {
    if (!state->painter || !state->MakeCurrent()) {
        Log::Error("A picture cannot be taken without a display that has OpenGL");
        return std::nullopt;
    }
    // Multiplied in 64 bits, as 65536 x 65536 does not fit in 32.
    const bool sensible = width > 0 && height > 0 && std::int64_t{width} * height <= Image::MaxPixels;
    if (sensible && (!state->target || state->target->size() != QSize(width, height)))
        state->target.emplace(width, height);
    if (!sensible || !state->target->bind()) {
        Log::Error("A picture of {} x {} pixels cannot be taken", width, height);
        return std::nullopt;
    }
    state->painter->Paint(picture, width, height);
    Image image(width, height);
    // OpenGL gives the bottom row first, as `Image` stores it, so nothing is flipped.
    state->context.functions()->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

} // namespace zavvo
