#pragma once

#include "platform/media/Image.h"

namespace zavvo {

class Camera;

/// Opaque pictures of the scene as it stands now. They need a display but no window; without one there is nothing.
/// Whatever the size, a picture shows the full height of the view.
namespace Screenshot {

/// What all the screen's cameras show.
std::optional<Image> OfScreen();
std::optional<Image> OfScreen(int width, int height);

/// What one camera sees, switched on or not; by default at its `PixelSize`.
std::optional<Image> Of(const Camera& camera);
std::optional<Image> Of(const Camera& camera, int width, int height);

} // namespace Screenshot
} // namespace zavvo
