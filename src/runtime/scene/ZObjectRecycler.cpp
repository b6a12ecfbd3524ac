/*
 * Creates a fixed number of inactive nodes up front and lends them out by slot. Nodes are neither
 * activated nor deactivated when lent or returned.
 */
#include "runtime/scene/ZObjectRecycler.h"

namespace zavvo {

ZObjectRecycler::ZObjectRecycler(const std::function<Node&()>& instantiate, int maxObjects) {
    for (int i = 0; i < maxObjects; ++i)
        objectStore.emplace_back(&instantiate())->SetActive(false);
    availableObjects.assign(objectStore.size(), true);
}

Node* ZObjectRecycler::nextFree() {
    // No free slot lies below the cursor, so the search needn't restart at 0.
    for (; nextFreeLoopStart < objectStore.size(); ++nextFreeLoopStart) {
        if (availableObjects[nextFreeLoopStart] && objectStore[nextFreeLoopStart]) {
            availableObjects[nextFreeLoopStart] = false;
            return objectStore[nextFreeLoopStart];
        }
    }
    return nullptr;
}

void ZObjectRecycler::freeObject(const Node* objectToFree) {
    const auto found = std::ranges::find(objectStore, objectToFree, &Handle<Node>::Get);
    if (found == objectStore.end())
        return;
    const auto index = static_cast<std::size_t>(found - objectStore.begin());
    availableObjects[index] = true;
    // Keeps that true: with the cursor at 2, freeing slot 0 moves it back to 0.
    nextFreeLoopStart = std::min(nextFreeLoopStart, index);
}

} // namespace zavvo
