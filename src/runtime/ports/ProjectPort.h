#pragma once

#include "runtime/behaviour/AssetRef.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "runtime/ports/Port.h"

#include <memory>

namespace zavvo {

struct AudioClip;

/// What loading and saving a project need of the user's session and the content services.
class ProjectPort : public Port<ProjectPort> {
public:
    virtual std::optional<ApiDataZavvo> CurrentProject() { return std::nullopt; }
    virtual void SetCurrentProject(ApiDataZavvo /*project*/) {}

    /// Calls `arrived` once for each asset, whether it loaded or not.
    virtual void FetchAssets(const std::vector<AssetRef>& assets, std::function<void()> arrived) {
        for (std::size_t i = 0; i < assets.size(); ++i)
            arrived();
    }

    /// A built-in game sound, or null.
    virtual std::shared_ptr<AudioClip> GetSoundByName(const std::string& /*name*/) { return nullptr; }
};

} // namespace zavvo
