#pragma once

#include "runtime/infra/Singletons.h"

#include <deque>
#include <map>

namespace zavvo {

class ZSceneObject;

/// Keeps, between Run and Stop, inactive copies of every object that a sentence can clone.
class ObjectsPoolManager final : public GlobalSingletonBehaviour<ObjectsPoolManager> {
public:
    /// By the name of the object that is cloned; first in, first out.
    using Pools = std::map<std::string, std::deque<Handle<ZSceneObject>>>;

    static constexpr int NbrOfClonesInPool = 7;

    const Pools& GetPools() const { return pools; }

    void InitPools();
    void CreateAndPopulatePoolFor(ZSceneObject& objectToDup);
    /// An active copy in play mode, with sentences of its own, not yet placed or listed. A pool grows as needed; null
    /// when the object has none.
    ZSceneObject* GetCloneFromPool(ZSceneObject& objectToDup);
    void ReturnCloneToPool(ZSceneObject& obj);
    /// Destroys the copies that are waiting.
    void CleanPools();

private:
    /// Inactive.
    static ZSceneObject& CreateCloneForPool(ZSceneObject& objectToClone);

    Pools pools;
};

} // namespace zavvo
