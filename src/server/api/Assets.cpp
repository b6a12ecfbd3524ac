/*
 * Turns upload requests into rows of the assets table and answers with the stored record. Create
 * and Change both settle who is asking before they write, then share StoreContent, which only
 * updates: Create has to insert the row first, and Change has to find it. File addresses pass
 * through Storage::Adopt, so that an upload kept on this server is noted as in use before a row
 * points at it.
 */
#include "server/api/Assets.h"

#include "server/api/Access.h"
#include "server/api/Storage.h"
#include "server/store/Collection.h"
#include "server/store/Connection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace zavvo::server::Assets {
namespace {

std::string FileUrl(const Request& request) {
    // Parsing with exceptions off turns malformed text into a discarded value, which is no object
    // and so gets the same 400. As the value is not const, looking up a missing key yields null,
    // which is no string.
    auto payload = nlohmann::json::parse(request.Required("payload"), nullptr, false);
    if (!payload.is_object() || !payload["texture_url"].is_string() || payload["texture_url"] == "")
        throw Refusal(400, "the payload must be a JSON object with a texture_url");
    return payload["texture_url"];
}

void StoreContent(Connection& db, const Request& request, const std::string& asset, const std::string& owner) {
    const std::string type = request.Required("asset_type");
    if (!IsType(type))
        throw Refusal(400, "unknown asset_type");
    auto thumbnail = request.Optional("image_url");
    if (thumbnail)
        thumbnail = Storage::Adopt(db, *thumbnail, owner);
    // A name or thumbnail that was not sent keeps its value through coalesce, while the type and
    // the file have to come with every call.
    db.Run("UPDATE assets SET name = coalesce(?, name), asset_type = ?, file_url = ?, "
           "image_url = coalesce(?, image_url) WHERE url = ?",
           request.Optional("name"), type, Storage::Adopt(db, FileUrl(request), owner), thumbnail, asset);
}

} // namespace

Reply Create(Connection& db, const Request& request) {
    const std::string owner = Caller(db, request);
    // Every upload has a key of its own, so a second record of the same stored file comes from a client that lost the
    // answer and tried again: it gets the asset that it made.
    const std::string file = Storage::Adopt(db, FileUrl(request), owner);
    std::optional<std::string> made;
    // An address outside Root may serve several assets, so it is not matched with an earlier
    // record.
    if (file.starts_with(Storage::Root))
        made = db.Find("SELECT url FROM assets WHERE user = ? AND file_url = ? AND active = 1", owner, file);
    const std::string asset = made ? *made : NewHref("/assets/");
    if (!made)
        db.Run("INSERT INTO assets (url, user, updated_at) VALUES (?, ?, ?)", asset, owner, request.time);
    StoreContent(db, request, asset, owner);
    return {Collections::Assets.Record(db, request, asset), made ? 200 : 201};
}

Reply Change(Connection& db, const Request& request) {
    const std::string& asset = request.path;
    const auto owner = db.Find("SELECT user FROM assets WHERE url = ?", asset);
    if (!owner)
        throw Refusal(404, "there is no such asset");
    RequireOwner(db, request, *owner);

    // The row stays and only its flag changes, so asset_type and payload are not needed here.
    if (request.Optional("state") == "inactive") {
        db.Run("UPDATE assets SET active = 0 WHERE url = ?", asset);
    } else {
        StoreContent(db, request, asset, *owner);
        // Rounded up, so that a copy cached earlier in this very second counts as stale too.
        db.Run("UPDATE assets SET updated_at = max(?, updated_at) + 1 WHERE url = ?", request.time, asset);
    }
    return {Collections::Assets.Record(db, request, asset)};
}

bool IsType(std::string_view assetType) {
    constexpr std::string_view Types[] = {"image", "shape", "background", "gif", "music", "sfx"};
    return std::ranges::find(Types, assetType) != std::end(Types);
}

} // namespace zavvo::server::Assets
