#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace zavvo {

class Node;
class ZObject;

/// Objects that are linked into one rigid unit. Only `GroupManager` changes it; keep a `Handle`.
struct ObjectGroup final : Object, std::enable_shared_from_this<ObjectGroup> {
    std::string groupID;
    /// In the order in which they joined.
    std::vector<Handle<ZObject>> groupObjects;
    /// The invisible owner, whose children the members are.
    Handle<Node> parent;
};

} // namespace zavvo
