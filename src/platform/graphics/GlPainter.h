#pragma once

#include <memory>

namespace zavvo {

struct Picture;

/// Paints pictures with OpenGL (the ES 2 subset), keeping a copy of each texture for as long as the texture lives.
/// Make it, use it and destroy it with one and the same context current.
class GlPainter {
public:
    GlPainter();
    /// With its context current and the framebuffer that it painted into bound, it gives back all that it holds.
    ~GlPainter();

    /// Fills that many pixels of the bound framebuffer, opaquely, with the picture's bottom in its first row.
    void Paint(const Picture& picture, int width, int height);
    /// The same into a framebuffer that still holds the picture that this painter painted last, at the same size:
    /// only the pixels that may differ are painted again.
    void PaintChanges(const Picture& picture, int width, int height);
    /// Frees the copies of textures that are gone, as each picture does first: for a frame that paints none.
    void FreeGone();

    /// The painters that exist, each with its copies of textures and its atlas.
    static int Count();

private:
    class State;
    std::unique_ptr<State> state;
};

} // namespace zavvo
