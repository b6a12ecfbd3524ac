#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"
#include "runtime/document/records/ApiDataZavvo.h"

#include <set>

namespace zavvo {

/// Reconciles the projects on the device with the server's: uploads those made or changed offline and downloads those
/// changed elsewhere. It outlives the feed, so that a pass begun in one scene is not repeated by the next.
class ProjectSync final : public EngineSystem, public Object {
public:
    using Headers = std::vector<ApiDataZavvoHeader>;

    static ProjectSync& I() { return Engine::Get<ProjectSync>(); }

    /// Starts the transfers that the server's list calls for, and gives the list to show: the server's, with what the
    /// device has that is newer or not uploaded yet. Nothing is transferred while signed out.
    Headers SyncProjects(const Headers& onServer);
    bool IsBusy() const { return !inTransfer.empty(); }

    /// The last transfer under way has ended, and at least one upload succeeded.
    Event<> uploaded;

private:
    /// What the list holds for the project until its transfer, if it needs one, has succeeded.
    ApiDataZavvoHeader Reconcile(const ApiDataZavvoHeader& onServer, bool firstVisit);
    void Save(ApiDataZavvo zavvo, bool isNew);
    /// Takes the server's copy of a project made offline whose first save went through unheard, and says whether
    /// there was one.
    bool Adopt(ApiDataZavvo& temporary, const Headers& onServer);
    void Download(const std::string& url);
    void EndTransfer(const std::string& url);

    std::set<std::string> inTransfer;
    int uploadCounter = 0;
};

} // namespace zavvo
