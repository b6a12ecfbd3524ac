#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace zavvo {

struct Image;

/// The last point joins the first.
using ClosedPath = std::vector<Vec2>;
/// Encloses the points that lie within an odd number of its paths, whichever way they wind.
using Outline = std::vector<ClosedPath>;

/// The edges of what is visible in a picture, simplified, in units from its centre. The largest path comes first, and
/// specks are left out. A picture in which nothing is visible gives its frame.
Outline TraceOutline(const Image& image, float pixelsPerUnit);

/// Counter-clockwise convex pieces of at most `maxCorners` (4 or more) corners that together cover the outline's area.
std::vector<ClosedPath> SplitIntoConvexPieces(const Outline& outline, std::size_t maxCorners);

} // namespace zavvo
