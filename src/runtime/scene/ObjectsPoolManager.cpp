#include "runtime/scene/ObjectsPoolManager.h"

#include "engine/physics/RigidBody.h"
#include "platform/Log.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/events/EventManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/BehaviorMatcher.h"
#include "runtime/scene/ObjectCopy.h"

namespace zavvo {

void ObjectsPoolManager::InitPools() {
    pools.clear();
    std::vector<ZSceneObject*> sources;
    EventManager::I().ForEachPhrase([&](const EventBlockPhrase& phrase) {
        if (phrase.methodName != "CloneObject" || !phrase.IsValid())
            return;
        if (auto* source = phrase.FirstParameter().AsObject<ZSceneObject>())
            sources.push_back(source);
    });
    for (ZSceneObject* source : sources)
        CreateAndPopulatePoolFor(*source);
}

void ObjectsPoolManager::CreateAndPopulatePoolFor(ZSceneObject& objectToDup) {
    const auto [pool, isNew] = pools.try_emplace(objectToDup.Name());
    for (int i = 0; isNew && i < NbrOfClonesInPool; ++i)
        pool->second.push_back(&CreateCloneForPool(objectToDup));
}

ZSceneObject& ObjectsPoolManager::CreateCloneForPool(ZSceneObject& objectToClone) {
    Node& node = Node::Create(objectToClone.Name(), BaseEnvironmentManager::I().rootObject);
    ZSceneObject& clone = node.AddComponent<ZSceneObject>();
    const std::vector<ZBehavior*> originals = ObjectCopy::CopiedBehaviors(objectToClone);
    BehaviorMatcher matcher(clone, originals);
    for (ZBehavior* original : originals) {
        if (ZBehavior* behavior = matcher.FindOrAdd(original->BehaviorName(), original->BehaviorClassName()))
            ObjectCopy::TakeValues(*behavior, *original);
    }
    node.SetName(objectToClone.Name() + "(Clone)");
    node.SetActive(false);
    return clone;
}

ZSceneObject* ObjectsPoolManager::GetCloneFromPool(ZSceneObject& objectToDup) {
    const auto pool = pools.find(objectToDup.Name());
    if (pool == pools.end())
        return nullptr;
    std::deque<Handle<ZSceneObject>>& waiting = pool->second;
    std::erase(waiting, nullptr);
    if (waiting.empty())
        waiting.push_back(&CreateCloneForPool(objectToDup));
    ZSceneObject& clone = *waiting.front();
    waiting.pop_front();
    clone.GetNode().SetActive(true);

    // A clone that owns a linked group keeps it from one use to the next.
    static constexpr Symbol Kept[] = {"GroupOwnerID"};
    const std::vector<ZBehavior*> originals = ObjectCopy::CopiedBehaviors(objectToDup);
    BehaviorMatcher matcher(clone, originals);
    for (ZBehavior* original : originals) {
        ZBehavior* behavior = matcher.Find(original->BehaviorName(), original->BehaviorClassName());
        if (!behavior) {
            Log::Error("Problem: Behaviour in clone is missing");
            continue;
        }
        ObjectCopy::TakeValues(*behavior, *original, Kept);
        behavior->ObjectAddedToScene(nullptr);
        ObjectCopy::BringToFront(*behavior);
        behavior->PrepareForOutOfPool(*original);
        behavior->PropertiesUpdated();
        behavior->SetRuntime(true);
        if (behavior == &clone.BaseBehavior())
            clone.BaseBehavior().IsColliderUpdateDisabled = true;
    }
    BaseEnvironmentManager::I().Duplication().DuplicateEvents(objectToDup, clone);
    return &clone;
}

void ObjectsPoolManager::ReturnCloneToPool(ZSceneObject& obj) {
    std::deque<Handle<ZSceneObject>>& waiting = pools[obj.Name()];
    // The rest of a frame's sentences may remove the same clone again.
    if (std::ranges::count(waiting, &obj, &Handle<ZSceneObject>::Get) > 0)
        return;
    EventManager::I().DeleteEventWithObject(obj);
    obj.Body().SetVelocity({0, 0});
    obj.Body().SetAngularVelocity(0);
    obj.GetNode().SetActive(false);
    waiting.push_back(&obj);
}

void ObjectsPoolManager::CleanPools() {
    for (const auto& [name, waiting] : std::exchange(pools, {})) {
        for (ZSceneObject* clone : waiting)
            BaseEnvironmentManager::I().RemoveObject(clone, {.soft = false, .sort = false, .isCleaningPools = true});
    }
}

} // namespace zavvo
