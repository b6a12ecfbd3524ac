#pragma once

#include "runtime/infra/Singletons.h"
#include "services/assets/AssetGroup.h"

#include <deque>

namespace zavvo {

/// Loads the library's thumbnails into the registry a few at a time, so that those scrolled past can be taken back.
class AssetsLoadingQueue final : public GlobalSingletonBehaviour<AssetsLoadingQueue> {
public:
    static constexpr int Slots = 4;

    /// An entry that is waiting already stays where it is.
    void AddAssetDataToQueue(const std::string& key, AssetGroup group, bool toTop);
    /// A load that has started goes on.
    void DelAssetDataFromQueue(const std::string& key, AssetGroup group) { std::erase(queue, AssetInfo{key, group}); }

private:
    struct AssetInfo {
        std::string key;
        AssetGroup group;

        bool operator==(const AssetInfo&) const = default;
    };

    void DoAwake() override { StartTask(Poll()); }
    Task Poll();
    void StartLoads();

    std::deque<AssetInfo> queue;
    int busySlots = 0;
};

} // namespace zavvo
