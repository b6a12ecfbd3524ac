#pragma once

#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "runtime/infra/Singletons.h"
#include "runtime/ports/SceneSwitcherPort.h"
#include "runtime/scene/SceneNames.h"

#include <map>

namespace zavvo {

/// Moves between the scenes, at the end of the frame, and keeps the project lists that outlive them.
class TransitionManager final : public GlobalSingletonBehaviour<TransitionManager>, private SceneSwitcherPort {
public:
    using Headers = std::vector<ApiDataZavvoHeader>;

    /// The entry of `userProjects` and of `communityProjects`.
    static constexpr const char* ProjectsKey = "projects";
    /// Where `CacheProxy` keeps `offlineZavvos`, as a `ListWrapper`.
    static constexpr const char* OfflineListKey = "projects.txt";

    /// These two open `UserData`'s current project; the editor opens the autosave instead if there is one.
    void LoadEditor();
    void LoadPlayer() { Loading(SceneNames::Player); }
    void LoadMenu();
    /// Leaves the editor for good: the autosave is deleted.
    void LoadWorkshop();
    /// Loads the open scene again with the project at a server path. The editor first offers to save.
    void LoadProject(const std::string& url) override;
    /// Shows a message once the scene that is being loaded, if one is, has opened; never before the first scene after
    /// the start scene, which would take it away at once.
    void TellInNextScene(std::string titleKey, std::string messageKey);

    /// Puts a saved project first in the offline list, which is read first if it is unset, and stores the list.
    /// Throws FileError.
    void SyncOffline(const ApiDataZavvoHeader& header);
    /// What the device holds; empty when there is no list, or a damaged one.
    static Headers ReadOfflineList();

    /// The projects kept on the device, newest first.
    std::optional<Headers> offlineZavvos;
    /// What a game's "LoadScene" and "LoadCommunityScene" actions offer.
    std::map<std::string, Headers> userProjects;
    std::map<std::string, Headers> communityProjects;

private:
    void DoAwake() override { Plug(); }
    void DoDestroy() override { Unplug(); }
    ProjectHeaders UserProjects() override;
    ProjectHeaders CommunityProjects() override;

    void Loading(std::string_view name);
    void LoadNextProject(const std::string& url);
};

} // namespace zavvo
