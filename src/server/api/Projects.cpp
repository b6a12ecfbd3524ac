#include "server/api/Projects.h"

#include "server/Crypto.h"
#include "server/api/Access.h"
#include "server/api/Storage.h"
#include "server/store/Collection.h"
#include "server/store/Connection.h"

namespace zavvo::server::Projects {
namespace {

/// The project as a save stored it, without the document that the client has just sent: large documents would
/// otherwise double the memory that a save holds until its answer is taken.
std::string Saved(Connection& db, const Request& request, const std::string& project) {
    return Collections::Projects.Record(db, request, project, {"app_data"});
}

/// Fields that were not sent keep their values.
void StoreContent(Connection& db, const Request& request, const std::string& project, const std::string& owner) {
    const std::string& document = request.RequiredLarge("app_data");
    if (!Crypto::Equal(request.Required("_zavvo_app_data_signature"), Crypto::Md5(document, request.Token())))
        throw Refusal(400, "the document does not match its signature");

    db.Run("INSERT OR REPLACE INTO documents (project, text) VALUES (?, ?)", project, Connection::Unowned{document});
    for (const std::string field :
         {"name", "description", "client_version", "leaderboard_type", "leaderboard_sorting", "leaderboard_prefix"})
        if (const auto value = request.Optional(field))
            db.Run("UPDATE projects SET " + field + " = ? WHERE url = ?", value, project);
    if (const auto cover = request.Optional("image_url"))
        db.Run("UPDATE projects SET image_url = ? WHERE url = ?", Storage::Adopt(db, *cover, owner), project);
}

/// Whether the project holds what the request would store, as it does when the answer to that request was lost. Fields
/// that were not sent are not compared, as they are not stored.
bool Holds(Connection& db, const Request& request, const std::string& project) {
    return db
        .Find("SELECT 1 FROM projects p CROSS JOIN documents d ON d.project = p.url WHERE p.url = ?1 AND d.text = ?2 "
              "AND (?3 IS NULL OR p.name = ?3) AND (?4 IS NULL OR p.description = ?4)",
              project, Connection::Unowned{request.RequiredLarge("app_data")}, request.Optional("name"),
              request.Optional("description"))
        .has_value();
}

/// A device that changed its copy names the "updated_at" that the copy was taken at. When the project has been saved
/// since, the two saves are in conflict, and the later one is refused, so that the device keeps it apart. A client
/// that names no version overwrites, as before.
bool IsSavedAlready(Connection& db, const Request& request, const std::string& project) {
    const std::optional<int64_t> base = request.Count("base_updated_at");
    if (!base || db.Find("SELECT 1 FROM projects WHERE url = ? AND updated_at = ?", project, *base))
        return false;
    if (Holds(db, request, project))
        return true;
    throw Refusal(409, "the project has been saved elsewhere since this copy was taken");
}

Reply Overwrite(Connection& db, const Request& request) {
    const std::string& project = request.path;
    const std::string owner = Owner(db, project);
    RequireOwner(db, request, owner);
    if (IsSavedAlready(db, request, project))
        return {Saved(db, request, project)};
    StoreContent(db, request, project, owner);
    // Devices compare this, in whole seconds, to find the newer copy: every save moves it on, and nothing else does.
    db.Run("UPDATE projects SET updated_at = max(?, updated_at + 1) WHERE url = ?", request.time, project);
    return {Saved(db, request, project)};
}

/// Succeeds for a project that is archived already, since a client repeats the request until it does.
Reply Archive(Connection& db, const Request& request) {
    const auto owner = db.Find("SELECT user FROM projects WHERE url = ?", request.path);
    if (!owner)
        throw Refusal(404, "there is no such project");
    RequireOwner(db, request, *owner);
    db.Run("UPDATE projects SET archived = 1 WHERE url = ?", request.path);
    return {};
}

/// Also sent for another's project, on the way to a remix.
Reply LogEdit(Connection& db, const Request& request) {
    db.Run("UPDATE projects SET last_used_on = ?, build_version = ? WHERE url = ? AND user = ?",
           request.Optional("last_used_on"), request.Optional("build_version"), request.path, Caller(db, request));
    return {};
}

/// The project that an earlier copy of this request made. A client that heard nothing back may send the first save of a
/// project again, as the HTTP layer does by itself, and the cover stored for that save tells the two apart from another
/// project with the same name and document.
std::optional<std::string> MadeBefore(Connection& db, const Request& request, const std::string& owner) {
    const auto cover = request.Optional("image_url");
    const std::string path = cover ? Storage::Adopt(db, *cover, owner) : "";
    if (!path.starts_with(Storage::Root) || path.size() == Storage::Root.size())
        return std::nullopt;
    return db.Find("SELECT p.url FROM projects p CROSS JOIN documents d ON d.project = p.url WHERE p.user = ? AND "
                   "p.image_url = ? AND p.name IS ? AND d.text = ? AND NOT p.archived",
                   owner, path, request.Optional("name"), Connection::Unowned{request.RequiredLarge("app_data")});
}

} // namespace

Reply Create(Connection& db, const Request& request) {
    const std::string owner = Caller(db, request);
    if (const auto earlier = MadeBefore(db, request, owner))
        return {Saved(db, request, *earlier), 201};
    const std::string project = NewHref("/zavvos/");
    // A remix is saved even if its source has gone since.
    const auto source = db.Find("SELECT url FROM projects WHERE url = ?", request.Optional("remix_source"));
    db.Run("UPDATE projects SET remix_count = remix_count + 1 WHERE url = ?", source);
    db.Run("INSERT INTO projects (url, user, remix_source, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?4)",
           project, owner, source, request.time);
    StoreContent(db, request, project, owner);
    return {Saved(db, request, project), 201};
}

Reply Change(Connection& db, const Request& request) {
    if (request.Find("app_data"))
        return Overwrite(db, request);
    if (request.Optional("archived") == "true")
        return Archive(db, request);
    if (request.Find("last_used_on"))
        return LogEdit(db, request);
    throw Refusal::Missing("app_data");
}

std::string Owner(Connection& db, const std::string& project) {
    const auto owner = db.Find("SELECT user FROM projects WHERE url = ? AND NOT archived", project);
    if (!owner)
        throw Refusal::Prohibited("there is no such project", 404);
    return *owner;
}

} // namespace zavvo::server::Projects
