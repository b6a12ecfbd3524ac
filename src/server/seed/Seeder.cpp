/*
 * Writes the library account, the tabs and the shipped assets and games into the database, and
 * collects the files and stickers that are served from the share folder. Seed first loads the
 * account's listed records into `unclaimed`; each manifest entry that is seeded takes its own
 * record out again, and what remains at the end is taken off the lists. A stamp stored with each
 * record tells whether it has to be written anew. Faults in an entry travel as exceptions to
 * ForEachEntry, which logs them and goes on with the next.
 */
#include "server/seed/Seeder.h"

#include "server/LocalServer.h"
#include "server/Text.h"
#include "server/api/Assets.h"
#include "server/api/Storage.h"
#include "server/store/Database.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace zavvo::server {
namespace {

/// In the order shown. "New" holds every game that a user has put on the server, newest first; the others hold samples.
constexpr std::string_view TabNames[] = {"Featured", "New", "Adventure", "Arcade", "Space", "Racing", "Toys"};
constexpr std::string_view NewTab = "New";
constexpr int NewestClientBuild = 211;
constexpr std::string_view SampleClientVersion = "002.005.034";

/// A fault in one entry of a manifest.
struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string TabHref(std::string_view name) {
    return "/tabs/" + LowerCase(std::string(name));
}

// An absent list is an empty one. A value of another type throws a Json::exception, so the entry
// is skipped.
std::vector<std::string> Texts(const nlohmann::json& entry, const char* list) {
    return entry.value(list, std::vector<std::string>());
}

// Only an absent field gives nullopt. A field that is present but null makes get throw, and the
// entry is skipped.
std::optional<std::string> OptionalText(const nlohmann::json& entry, const char* name) {
    return entry.contains(name) ? std::optional(entry[name].get<std::string>()) : std::nullopt;
}

} // namespace

Seeder::Seeder(std::filesystem::path shareFolder, int64_t now, std::function<void(std::string_view)> log)
    : shareFolder(std::move(shareFolder)), now(now), log(std::move(log)) {}

ShippedContent Seeder::Seed(Database& database) && {
    database.Write([this](Connection& db) {
        SeedFixedRecords(db);

        // Position and weight share the third column, as a record has just one of them. Inactive
        // and archived records are not loaded, so an entry that comes back finds nothing here and
        // is written in full, which lists it again.
        auto rows = db.Query("SELECT url, stamp, position FROM assets WHERE user = ?1 AND active UNION ALL "
                             "SELECT url, stamp, weight FROM projects WHERE user = ?1 AND NOT archived",
                             LibraryAccountHref);
        while (rows.executeStep())
            unclaimed[rows.getColumn(0).getString()] = {rows.getColumn(1).getString(), rows.getColumn(2).getInt64()};

        if (!shareFolder.empty()) {
            SeedStarterLibrary(db);
            SeedSamples(db);
        }
        // An entry that failed never reached its erase, so its record is unlisted here too, until
        // a later start accepts the entry. The hrefs of assets and games begin differently, so one
        // of the two updates matches nothing.
        for (const auto& [href, source] : unclaimed) {
            db.Run("UPDATE assets SET active = 0 WHERE url = ?", href);
            db.Run("UPDATE projects SET archived = 1 WHERE url = ?", href);
        }
    });
    return std::move(shipped);
}

void Seeder::SeedFixedRecords(Connection& db) const {
    db.Run("INSERT OR IGNORE INTO users (url, handle, description, created_at) VALUES (?, 'zavvo', ?, ?)",
           LibraryAccountHref, "The games, pictures and sounds that come with Zavvo.", now);
    // Weights fall along the list, from 7 for "Featured" to 1 for "Toys". For a tab that exists
    // only the weight is updated.
    for (int64_t weight = std::ssize(TabNames); const std::string_view name : TabNames)
        db.Run("INSERT INTO tabs (url, name, environment, weight) VALUES (?, ?, 'app:planet_zavvo', ?) "
               "ON CONFLICT (url) DO UPDATE SET weight = excluded.weight",
               TabHref(name), name, weight--);
    // The stored version only ever rises: 205 becomes 211, while 220 would stay.
    db.Run("INSERT INTO client_versions (client, version) VALUES ('android', ?1) "
           "ON CONFLICT (client) DO UPDATE SET version = ?1 WHERE version < ?1",
           NewestClientBuild);
}

void Seeder::SeedStarterLibrary(Connection& db) {
    // A directory is iterated in no particular order; the set sorts the paths, which keeps the
    // positions the same from start to start. If the folder is absent, the error code makes the
    // loop end at once instead of throwing.
    std::set<std::filesystem::path> manifests;
    std::error_code absent;
    for (const auto& file : std::filesystem::directory_iterator(shareFolder / "starter", absent))
        if (file.path().extension() == ".json")
            manifests.insert(file.path());

    // Counts on across all manifests. A faulty entry uses up its number as well: if the second of
    // three fails, the others keep 1 and 3.
    int64_t position = 0;
    for (const auto& path : manifests) {
        const Json manifest = ReadManifest(path);
        ForEachEntry(manifest, "assets", [&](const Json& entry) { SeedAsset(db, entry, ++position); });
        ForEachEntry(manifest, "stickers", [&](const Json& entry) { AddSticker(entry); });
    }
}

void Seeder::SeedSamples(Connection& db) {
    const auto path = shareFolder / "samples/samples.json";
    int64_t weight = 1'000'000;
    // Having no samples is normal and passes silently, where ReadManifest would log a failure.
    // Weights count down, so the first game gets the greatest.
    if (std::filesystem::exists(path))
        ForEachEntry(ReadManifest(path), "games", [&](const Json& entry) { SeedGame(db, entry, weight--); });
}

void Seeder::SeedAsset(Connection& db, const Json& entry, int64_t position) {
    const std::string id = entry.at("id");
    const std::string type = entry.at("asset_type");
    const std::string href = "/assets/" + id;
    // The first entry with an id keeps it, even if that entry fails further on; a later one with
    // the same id is refused.
    if (!IsAlphanumeric(id, "_") || !claimed.insert(href).second)
        throw BadEntry("its id must be letters, digits and underscores, and used once");
    if (!Assets::IsType(type))
        throw BadEntry("its asset_type is unknown");
    // Files are shipped even when the record turns out to be unchanged, because `shipped` is
    // filled anew by each Seeder.
    const File file = Ship("starter", entry.at("file"));
    const File preview = entry.contains("preview") ? Ship("starter", entry["preview"]) : File();

    // The dump has its keys sorted and no spaces, so laying out a manifest differently does not
    // count as a change. A new size or time of either file does.
    const std::string stamp = entry.dump() + file.stamp + preview.stamp;
    const auto known = unclaimed.find(href);
    if (known == unclaimed.end() || known->second.stamp != stamp) {
        Json categories = Json::array();
        for (const std::string& category : Texts(entry, "categories"))
            categories.push_back({{"href", "/categories/" + category}, {"text", category}});
        // The new "updated_at" is later than the old one even if the clock was set back: with 500
        // stored and 400 now, it becomes 501. An asset without a preview has an empty address,
        // which nullif stores as NULL.
        db.Run("INSERT INTO assets (url, user, name, asset_type, categories, file_url, image_url, position, stamp, "
               "updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, nullif(?7, ''), ?8, ?9, ?10) ON CONFLICT (url) DO UPDATE "
               "SET (name, asset_type, categories, file_url, image_url, position, stamp, updated_at, active) = "
               "(?3, ?4, ?5, ?6, nullif(?7, ''), ?8, ?9, max(?10, updated_at) + 1, 1)",
               href, LibraryAccountHref, entry.at("name").get<std::string>(), type, categories.dump(), file.address,
               preview.address, position, stamp, now);
    } else if (known->second.position != position) {
        // Only the place in the list has moved, so "updated_at" stays as it is.
        db.Run("UPDATE assets SET position = ? WHERE url = ?", position, href);
    }
    // Must come last: a record erased before a failure would stay listed with its old content.
    unclaimed.erase(href);
}

void Seeder::SeedGame(Connection& db, const Json& entry, int64_t weight) {
    const std::string id = entry.at("id");
    const std::string href = "/zavvos/" + id;
    const auto tabs = Texts(entry, "tabs");
    if (id.size() != 12 || !IsAlphanumeric(id) || !claimed.insert(href).second)
        throw BadEntry("its id must be twelve letters and digits, and used once");
    // "New" is refused because it fills itself with the users' games. All names are checked before
    // anything is written.
    for (const std::string& tab : tabs)
        if (tab == NewTab || std::ranges::find(TabNames, tab) == std::end(TabNames))
            throw BadEntry("there is no tab called " + tab);
    // The document is only located, not shipped: its text goes into the database.
    const File document = Locate("samples", entry.at("document"));
    const File cover = Ship("samples", entry.at("cover"));

    const std::string stamp = entry.dump() + document.stamp + cover.stamp;
    const auto known = unclaimed.find(href);
    if (known == unclaimed.end() || known->second.stamp != stamp) {
        // Read only when the stamp differs, and checked before the first write, so a broken
        // document leaves the stored game and its placements untouched.
        const std::string text = ReadWholeFile(document.path);
        if (!Json::accept(text))
            throw BadEntry("its document is not JSON");
        // "created_at" is not among the updated columns, so a rewritten game keeps its first one.
        db.Run("INSERT INTO projects (url, user, name, description, instructions, image_url, client_version, "
               "leaderboard_type, leaderboard_sorting, leaderboard_prefix, weight, stamp, created_at, updated_at) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?13) ON CONFLICT (url) DO UPDATE "
               "SET (name, description, instructions, image_url, client_version, leaderboard_type, "
               "leaderboard_sorting, leaderboard_prefix, weight, stamp, updated_at, archived) = "
               "(?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, max(?13, updated_at + 1), 0)",
               href, LibraryAccountHref, entry.at("name").get<std::string>(), entry.value("description", ""),
               entry.value("instructions", ""), cover.address, SampleClientVersion,
               OptionalText(entry, "leaderboard_type"), OptionalText(entry, "leaderboard_sorting"),
               OptionalText(entry, "leaderboard_prefix"), weight, stamp, now);
        db.Run("INSERT OR REPLACE INTO documents (project, text) VALUES (?, ?)", href, text);
        // Placements are rebuilt from nothing, so that a game leaves a tab its entry no longer
        // names.
        db.Run("DELETE FROM placements WHERE project = ?", href);
        for (const std::string& tab : tabs)
            db.Run("INSERT OR IGNORE INTO placements (project, tab) VALUES (?, ?)", href, TabHref(tab));
    } else if (known->second.position != weight) {
        db.Run("UPDATE projects SET weight = ? WHERE url = ?", weight, href);
    }
    unclaimed.erase(href);
}

// Stickers have no records; they live in `shipped` alone. The title "Wave" with the tag "hello"
// gives the keywords "wave hello". The sticker is added last, so one without a width or height is
// left out.
void Seeder::AddSticker(const Json& entry) {
    Sticker sticker{.id = entry.at("id"), .title = entry.at("title")};
    sticker.keywords = LowerCase(fmt::format("{} {}", sticker.title, fmt::join(Texts(entry, "tags"), " ")));
    sticker.address = Ship("starter", entry.at("file")).address;
    sticker.width = entry.at("width");
    sticker.height = entry.at("height");
    shipped.stickers.push_back(std::move(sticker));
}

// A manifest that cannot be read counts as an empty one. Its records then stay unclaimed and leave
// the lists.
Seeder::Json Seeder::ReadManifest(const std::filesystem::path& path) const {
    try {
        return Json::parse(ReadWholeFile(path));
    } catch (const std::exception& error) {
        log(fmt::format("skipped {}: {}", path.string(), error.what()));
        return Json::object();
    }
}

// Only faults of the entry itself are caught. Anything else, such as an error of the database,
// passes through and ends the seeding.
void Seeder::ForEachEntry(const Json& manifest, const char* list, const std::function<void(const Json&)>& seed) const {
    if (!manifest.contains(list))
        return;
    for (const Json& entry : manifest[list]) {
        const auto skip = [&](const std::exception& error) {
            const Json& name = entry.contains("id") ? entry["id"] : entry;
            log(fmt::format("skipped {} among the shipped {}: {}", name.dump(), list, error.what()));
        };
        try {
            seed(entry);
        } catch (const BadEntry& error) {
            skip(error);
        } catch (const Json::exception& error) {
            skip(error);
        }
    }
}

// Subfolders are allowed, but a name with ".." anywhere in it is refused. The stamp starts with a
// space, which keeps the parts apart when stamps are joined. The address stays empty until Ship
// sets it.
Seeder::File Seeder::Locate(const std::string& folder, const std::string& name) const {
    if (!IsAlphanumeric(name, "._-/") || name.find("..") != std::string::npos)
        throw BadEntry(fmt::format("{:?} is not a plain path inside {}/", name, folder));
    File file{.path = fmt::format("{}/{}/{}", shareFolder.string(), folder, name)};
    struct stat facts;
    if (stat(file.path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        throw BadEntry(file.path + " is missing");
    file.stamp = fmt::format(" {} {}.{}", facts.st_size, facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec);
    return file;
}

Seeder::File Seeder::Ship(const std::string& folder, const std::string& name) {
    File file = Locate(folder, name);
    // Keys are flat, because the player finds a cover by the last segment of its address. No upload's key has a "-".
    std::string key = folder + "-" + name;
    std::ranges::replace(key, '/', '-');
    file.address = std::string(Storage::Root) + key;
    shipped.files[file.address] = file.path;
    return file;
}

} // namespace zavvo::server
