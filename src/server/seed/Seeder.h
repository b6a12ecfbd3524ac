#pragma once

#include "server/seed/ShippedContent.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json_fwd.hpp>

namespace zavvo::server {

class Connection;
class Database;

/// Brings the database into line with the share folder at every start: the library account, the tabs, the newest
/// client version, and the content of two kinds of manifest. Paths in a manifest are relative to its own folder.
///
/// Every `starter/*.json`, in the order of their names; either list may be absent:
///
///     {"assets":   [{"id": "red_ball", "name": "Red ball", "asset_type": "image", "categories": ["Toys"],
///                    "file": "files/red_ball.png", "preview": "previews/red_ball.png"}],
///      "stickers": [{"id": "wave", "title": "Wave", "tags": ["hello"], "file": "stickers/wave.gif",
///                    "width": 200, "height": 200}]}
///
/// An asset's id is letters, digits and "_": clients take one with a "-" for a built-in sound. Its type is "image",
/// "shape", "background", "gif", "music" or "sfx"; sounds have no preview. The library shows assets in this order.
///
/// `samples/samples.json`, in the order of the tabs' pages:
///
///     {"games": [{"id": "SampleJumper", "name": "...", "description": "...", "instructions": "...",
///                 "document": "jumper.json", "cover": "jumper.png", "tabs": ["Featured", "Adventure"],
///                 "leaderboard_type": "score", "leaderboard_sorting": "desc", "leaderboard_prefix": "Coins"}]}
///
/// A game's id is twelve letters and digits. The tabs are "Featured", "Adventure", "Arcade", "Space", "Racing" and
/// "Toys". The description, the instructions and the leaderboard fields may be absent.
///
/// A record is rewritten, with a later "updated_at", when its entry or the size or time of one of its files has
/// changed; its likes, plays and scores stay. One whose entry has gone leaves the lists. A faulty entry is logged and
/// skipped.
class Seeder {
public:
    Seeder(std::filesystem::path shareFolder, int64_t now, std::function<void(std::string_view)> log);

    ShippedContent Seed(Database& database) &&;

private:
    using Json = nlohmann::json;

    /// What a record was last written from.
    struct Source {
        std::string stamp;
        int64_t position = 0;
    };
    struct File {
        std::string path;
        std::string address;
        std::string stamp;
    };

    void SeedFixedRecords(Connection& db) const;
    void SeedStarterLibrary(Connection& db);
    void SeedSamples(Connection& db);
    void SeedAsset(Connection& db, const Json& entry, int64_t position);
    void SeedGame(Connection& db, const Json& entry, int64_t weight);
    void AddSticker(const Json& entry);

    Json ReadManifest(const std::filesystem::path& path) const;
    void ForEachEntry(const Json& manifest, const char* list, const std::function<void(const Json&)>& seed) const;
    File Locate(const std::string& folder, const std::string& name) const;
    /// Locates the file and makes it available in the bucket.
    File Ship(const std::string& folder, const std::string& name);

    const std::filesystem::path shareFolder;
    const int64_t now;
    const std::function<void(std::string_view)> log;
    ShippedContent shipped;
    /// The listed records of the library account that no entry has accounted for yet, by href.
    std::map<std::string, Source> unclaimed;
    std::set<std::string> claimed;
};

} // namespace zavvo::server
