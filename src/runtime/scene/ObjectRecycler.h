#pragma once

#include "engine/scene/Node.h"

namespace zavvo {

/// A fixed number of nodes of one kind, made inactive ahead of time, lent out and taken back.
class ObjectRecycler {
public:
    ObjectRecycler(const std::function<Node&()>& instantiate, int maxObjects);

    /// The first free node, now in use; null when all are.
    Node* nextFree();
    /// Ignores a node that is not one of these.
    void freeObject(const Node* objectToFree);

private:
    std::vector<Handle<Node>> objectStore;
    std::vector<bool> availableObjects;
    /// No node before this one is free.
    std::size_t nextFreeLoopStart = 0;
};

} // namespace zavvo
