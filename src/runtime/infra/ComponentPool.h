/*
 * Lends out components of one class from a single node, moving handles between a free and a used
 * list. Components are never removed from the node here, only reused.
 */
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

namespace zavvo {

/// Components of one class on one node, handed out and taken back. It grows when none is free.
template <class T> class ComponentPool {
public:
    ComponentPool(Node* node, int capacity) : node(node) {
        if (!node)
            throw std::invalid_argument("node");
        for (int i = 0; i < capacity; ++i)
            freeObjects.push_back(&node->AddComponent<T>());
    }

    T& Request() {
        // Drops handles that have become null, so that a destroyed component is not handed out.
        std::erase(freeObjects, nullptr);
        if (freeObjects.empty())
            freeObjects.push_back(&node->template AddComponent<T>());
        usedObjects.push_back(freeObjects.back());
        freeObjects.pop_back();
        return *usedObjects.back();
    }

    void Free(T* obj) {
        if (!obj)
            throw std::invalid_argument("obj");
        // Freeing the same component twice must not list it twice, or two later requests would
        // share it.
        if (std::ranges::count(freeObjects, obj, &Handle<T>::Get) == 0)
            freeObjects.push_back(obj);
        std::erase(usedObjects, obj);
    }

private:
    Handle<Node> node;
    std::vector<Handle<T>> freeObjects;
    std::vector<Handle<T>> usedObjects;
};

} // namespace zavvo
