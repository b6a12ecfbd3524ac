#pragma once

#include "engine/scene/Object.h"
#include "engine/values/Symbol.h"

#include <span>
#include <vector>

namespace zavvo {

class ZSceneObject;

/// For each object class, some of its members: each once, in order of addition. Emptying keeps the memory, so that a
/// running game does not allocate.
class ObjectSets {
public:
    /// Nothing is kept under an empty class name.
    void Add(Symbol className, ZSceneObject& object);
    std::span<const Handle<ZSceneObject>> Get(Symbol className) const;
    void Reset();

private:
    struct Set {
        Symbol className;
        std::vector<Handle<ZSceneObject>> objects;
        std::vector<std::uint64_t> sortedIds;
    };

    std::vector<Set> sets;
};

} // namespace zavvo
