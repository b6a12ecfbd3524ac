/*
 * Every 0.1 seconds hands waiting entries to the assets manager, as many as there are free slots,
 * and gets a slot back when its load answers.
 */
#include "services/assets/AssetsLoadingQueue.h"

#include "services/assets/AssetsManager.h"

namespace zavvo {
namespace {

constexpr float PollSeconds = 0.1f;

} // namespace

void AssetsLoadingQueue::AddAssetDataToQueue(const std::string& key, AssetGroup group, bool toTop) {
    if (group >= AssetGroup::MaxNum)
        throw std::out_of_range("group");
    // Entries added to the top one by one end up in reverse: A, then B, gives B, A.
    if (const AssetInfo entry{key, group}; std::ranges::find(queue, entry) == queue.end())
        queue.insert(toTop ? queue.begin() : queue.end(), entry);
}

Task AssetsLoadingQueue::Poll() {
    while (true) {
        co_await Wait::Seconds(PollSeconds);
        StartLoads();
    }
}

void AssetsLoadingQueue::StartLoads() {
    const auto freeSlot = [self = Handle<AssetsLoadingQueue>(this)](const AssetDataPtr&) {
        if (self)
            --self->busySlots;
    };
    // `free` is fixed at the start: with one slot busy three loads start, and even if all answer
    // at once the next entry waits for the following poll.
    for (int free = Slots - busySlots; free > 0 && !queue.empty(); --free) {
        const AssetInfo head = std::move(queue.front());
        queue.pop_front();
        ++busySlots;
        AssetsManager::I().GetAssetData(head.key, head.group, FirstAnswerOnly(freeSlot));
    }
}

} // namespace zavvo
