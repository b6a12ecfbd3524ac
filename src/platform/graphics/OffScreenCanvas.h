#pragma once

#include "platform/media/Image.h"

#include <memory>

namespace zavvo {

struct Picture;

/// Paints pictures into memory. It needs a display but no window, and must not outlive the `Application`.
class OffScreenCanvas {
public:
    OffScreenCanvas();
    ~OffScreenCanvas();

    /// Nothing, and a line in the log, without OpenGL or for a size that it cannot paint.
    std::optional<Image> Paint(const Picture& picture, int width, int height);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace zavvo
