#pragma once

#include "runtime/ports/Port.h"

#include <memory>
#include <string>
#include <vector>

namespace zavvo {

struct ApiDataZavvoHeader;
using ProjectHeaders = std::vector<std::shared_ptr<ApiDataZavvoHeader>>;

/// The other projects that a game can lead to.
class SceneSwitcherPort : public Port<SceneSwitcherPort> {
public:
    /// Opens the project at a server path; the editor first offers to save.
    virtual void LoadProject(const std::string& /*url*/) {}
    virtual ProjectHeaders UserProjects() { return {}; }
    virtual ProjectHeaders CommunityProjects() { return {}; }
};

} // namespace zavvo
