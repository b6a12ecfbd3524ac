#pragma once

#include "engine/math/Rect.h"
#include "platform/DateTime.h"

#include <span>

namespace zavvo {

class Camera;
class Node;

namespace Utils {

/// Reads "(1.5, -2, 0)". Nothing when the first three pieces are not numbers.
std::optional<Vec3> ParseVector3(std::string_view text);

DateTime UnixTimeStampToDateTime(double seconds);
double DateTimeToUnixTimestamp(DateTime dateTime);

/// "MoveUp" gives "Move Up"; "LoadURLNow" gives "Load URLNow", or "Load URL Now" when acronyms are kept.
std::string AddSpacesToSentence(std::string_view text, bool keepAcronyms);

/// The same rectangle without a negative width or height.
Rect FlipNegative(Rect rect);
/// Rectangles that only touch do not intersect.
bool Intersect(Rect a, Rect b);
/// The origin for no points.
Vec2 Centroid(std::span<const Vec2> points);

/// The upright box around the first sprite on or below a node, at 300 pixels to the world unit whatever the zoom; zero
/// without one. The camera is the main one unless given. A sprite without width is turned only when asked.
Vec2 SizeOfObject(Node* object, const Camera* camera = nullptr, bool useRotationRect = false);

} // namespace Utils
} // namespace zavvo
