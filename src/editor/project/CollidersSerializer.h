#pragma once

#include <string>
#include <vector>

namespace zavvo {

class ZSceneObject;

namespace CollidersSerializer {

/// An export's "colliders.txt": the selection box of each object, by the object's name.
std::string Serialize(const std::vector<ZSceneObject*>& objects);

} // namespace CollidersSerializer
} // namespace zavvo
