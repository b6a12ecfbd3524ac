#include "runtime/scene/ObjectRecycler.h"

namespace zavvo {

ObjectRecycler::ObjectRecycler(const std::function<Node&()>& instantiate, int maxObjects) {
    for (int i = 0; i < maxObjects; ++i)
        objectStore.emplace_back(&instantiate())->SetActive(false);
    availableObjects.assign(objectStore.size(), true);
}

Node* ObjectRecycler::nextFree() {
    for (; nextFreeLoopStart < objectStore.size(); ++nextFreeLoopStart) {
        if (availableObjects[nextFreeLoopStart] && objectStore[nextFreeLoopStart]) {
            availableObjects[nextFreeLoopStart] = false;
            return objectStore[nextFreeLoopStart];
        }
    }
    return nullptr;
}

void ObjectRecycler::freeObject(const Node* objectToFree) {
    const auto found = std::ranges::find(objectStore, objectToFree, &Handle<Node>::Get);
    if (found == objectStore.end())
        return;
    const auto index = static_cast<std::size_t>(found - objectStore.begin());
    availableObjects[index] = true;
    nextFreeLoopStart = std::min(nextFreeLoopStart, index);
}

} // namespace zavvo
