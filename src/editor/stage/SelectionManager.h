#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace zavvo {

class ZSceneObject;

/// Finds the placed objects under a pixel of the screen, by the boxes that the editor picks them with.
namespace SelectionManager {

/// From the front to the back. A linked group is met as its members.
std::vector<ZSceneObject*> ObjectsAt(Vec2 pixel);
/// The frontmost, or null.
ZSceneObject* ObjectUnderTouch(Vec2 pixel);
/// Null changes nothing.
void RequestSelection(ZSceneObject* obj);

} // namespace SelectionManager
} // namespace zavvo
