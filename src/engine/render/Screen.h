#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace zavvo {

enum class ScreenOrientation { Landscape, Portrait };

/// The surface that the cameras draw on, in pixels from its bottom left corner. It starts at 1024 x 768 with each
/// `Engine`, and is sized by whoever shows the game.
namespace Screen {

int Width();
int Height();
Vec2 Size();
/// Each side is at least 1.
void SetSize(int width, int height);
Event<>& Resized();

/// Which way up the game would like to be. The window decides what comes of it.
ScreenOrientation Orientation();
void RequestOrientation(ScreenOrientation orientation);
/// Raised when the wish changes.
Event<ScreenOrientation>& OrientationRequested();

} // namespace Screen
} // namespace zavvo
