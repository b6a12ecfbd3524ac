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
    ApiDataZavvoHeader Reconcile(const ApiDataZavvoHeader& onServer);
    /// A change made here, or a project made here, goes to the server. `listedAt` is the version of the project that
    /// the server listed before the change was sent, if it did.
    void Save(ApiDataZavvo zavvo, bool isNew, std::int64_t listedAt = 0);
    /// Keeps what the server saved of the copy at `url`.
    void Keep(const std::string& url, ApiDataZavvo saved);
    /// Makes the change at `url` a project made here, whose first save names that cover, or a cover of its own when
    /// there is none. Returns its address.
    static std::string KeepAsNew(const std::string& url, const std::string& coverUrl);
    void Download(const std::string& url);
    /// Asks the server for the project at `url`, and takes it off the list when the server has none there.
    void Confirm(const std::string& url);
    void EndTransfer(const std::string& url, bool thenDownload = false);

    std::set<std::string> inTransfer;
    int uploadCounter = 0;
    /// The addresses of the copies whose changes are being kept apart, as their projects were saved elsewhere too.
    std::set<std::string> keptApart;
    /// Those whose changes have become projects of their own, which the child is told of when the pass ends.
    std::vector<std::string> toTell;
};

} // namespace zavvo
