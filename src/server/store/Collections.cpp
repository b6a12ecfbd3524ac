/*
 * Describes each kind of record that clients can list: its tables, its members, and the filters
 * and sort keys a request may choose. The functions at the top return pieces of SQL, which are put
 * together once, when the program starts; Collection.cpp turns them into queries. The record's own
 * table must be called r and have a serial, and pieces that speak of p need the game joined under
 * that name. Constants are initialised from top to bottom, so each must stand below those it uses.
 */
#include "server/store/Collection.h"

#include "server/LocalServer.h"

#include <fmt/format.h>

namespace zavvo::server::Collections {
namespace {

Collection::Term Column(const std::string& name) {
    return {name, "r." + name};
}

// The column holds seconds since 1970: 86400 becomes "1970-01-02T00:00:00Z".
Collection::Term Time(const std::string& name) {
    return {name, fmt::format("strftime('%Y-%m-%dT%H:%M:%SZ', r.{}, 'unixepoch')", name)};
}

// Both arguments are SQL expressions, not values; a literal would need its own quotes.
std::string Reference(std::string_view href, std::string_view text) {
    return fmt::format("json_object('href', {}, 'text', {})", href, text);
}

// An address that starts with "/" gets the origin of the request in front, and others stay as they
// are. NULL stays NULL, so the member is left out.
std::string Absolute(std::string_view address) {
    return fmt::format("iif({0} LIKE '/%', ?1 || {0}, {0})", address);
}

// The sum over no games is NULL, which coalesce turns into 0. Archived games count too.
std::string Received(std::string_view counter) {
    return fmt::format("(SELECT coalesce(sum({}), 0) FROM projects WHERE user = r.url)", counter);
}

// "created_at" sorts by the serial of r, whichever table `project` names: likes come in the order
// in which they were given, not in that of their games.
std::vector<Collection::Term> ProjectSortKeys(const std::string& project) {
    return {{"created_at", "r.serial"},
            {"views", project + ".play_count"},
            {"name", project + ".name COLLATE NOCASE"},
            {"weight", project + ".weight"}};
}

/// Every game of a user, in the order of publishing.
const std::string PublishedProjects = fmt::format("user <> '{}'", LibraryAccountHref);

/// The seeded placements, and every game of a user in the tab of new games, where the order of publishing is its
/// weight. Serials stay apart: the seeded ones count up from 1 and the new games' down from -1.
const std::string PlacedProjects = fmt::format("(SELECT serial, project, tab, NULL AS weight FROM placements UNION ALL "
                                               "SELECT -serial, url, '{}', serial FROM projects WHERE {})",
                                               NewTab, PublishedProjects);

// A user's game in the tab of new games brings its serial as r.weight. A seeded placement has NULL
// there and falls back to the weight of its game.
std::vector<Collection::Term> PlacementSortKeys(const std::string& weight = "coalesce(r.weight, p.weight)") {
    std::vector<Collection::Term> keys = ProjectSortKeys("p");
    // Relies on ProjectSortKeys having a "weight"; the result of find is not checked.
    std::ranges::find(keys, "weight", &Collection::Term::name)->sql = weight;
    return keys;
}

// Takes what follows the second slash. In "/zavvos/SampleJumper" the slash is the 7th character
// after the first one, and 7 + 2 = 9 is where "SampleJumper" begins.
const Collection::Term Id{"_id", "substr(r.url, instr(substr(r.url, 2), '/') + 2)"};
// The handle comes from a subquery, so a collection needs no join with the users.
const Collection::Term User{"user", Reference("r.user", "(SELECT handle FROM users WHERE url = r.user)")};
const Collection::Term Project{"zavvo", Reference("p.url", "p.name")};
const Collection::Term ByUser{"user.href", "r.user"};
const Collection::Term ByProject{"zavvo.href", "r.project"};

} // namespace

// The pictures are empty strings rather than NULL, so both members are always sent. There are no
// sort keys: a request with `_sort` is refused.
const Collection Users{
    .tables = "users r",
    .members = {Id,
                Column("url"),
                Column("handle"),
                Column("description"),
                {"image_url", "''"},
                {"banner_url", "''"},
                Time("created_at"),
                {"likes_received", Received("like_count")},
                {"plays_received", Received("play_count")},
                {"remixes_received", Received("remix_count")}},
    .filters = {Column("url")},
};

// The json() around the remix source makes its text count as an object, not as a string to be
// quoted; for a game that is no remix it gives NULL, and the member is left out. "app_data" is the
// whole document as a string, which a list carries for every game unless `_exclude` names it.
const Collection Projects{
    .tables = "projects r",
    .members = {Id,
                Column("url"),
                User,
                Column("name"),
                Column("description"),
                Column("instructions"),
                {"image_url", Absolute("r.image_url")},
                Column("like_count"),
                Column("play_count"),
                Column("remix_count"),
                Column("leaderboard_type"),
                Column("leaderboard_sorting"),
                Column("leaderboard_prefix"),
                Column("client_version"),
                Time("created_at"),
                Time("updated_at"),
                {"remix_source",
                 "json((SELECT " + Reference("url", "name") + " FROM projects WHERE url = r.remix_source))"},
                {"app_data", "(SELECT text FROM documents WHERE project = r.url)"}},
    .filters = {Column("url"), ByUser, Column("client_version")},
    .sortKeys = ProjectSortKeys("r"),
    .listed = "NOT r.archived",
};

const Collection Likes{
    .tables = "likes r JOIN projects p ON p.url = r.project",
    .members = {User, Project},
    .filters = {ByUser, ByProject},
    .sortKeys = ProjectSortKeys("p"),
    .listed = "NOT p.archived",
};

// json('false') yields a real JSON false, where a plain SQL false would be sent as 0. Equal values
// keep the order of their serials.
const Collection Scores{
    .tables = "scores r JOIN projects p ON p.url = r.project",
    .members = {User, Project, Column("value"), {"hidden", "json('false')"}},
    .filters = {ByUser, ByProject},
    .sortKeys = {Column("value")},
    .listed = "NOT p.archived",
};

// SQLite keeps the written order of a CROSS JOIN, so the count starts from the placements of the
// tab and looks up each game.
const Collection Tabs{
    .tables = "tabs r",
    .members = {Column("url"),
                Column("name"),
                Column("weight"),
                // The tab of new games counts the games themselves: the seeder places none there.
                {"placement_count",
                 fmt::format("iif(r.url = '{}', (SELECT count(*) FROM projects WHERE {} AND NOT archived), "
                             "(SELECT count(*) FROM placements pp CROSS JOIN projects p ON p.url = pp.project "
                             "WHERE pp.tab = r.url AND NOT p.archived))",
                             NewTab, PublishedProjects)}},
    .filters = {{"environments_list", "r.environment"}},
    .sortKeys = {Column("weight")},
};

// Covers every tab, the one of new games included. NewGames copies the members and filters from
// here, so it has to stay below.
const Collection Placements{
    .tables = fmt::format("{} r CROSS JOIN projects p ON p.url = r.project", PlacedProjects),
    .members = {{"tab", Reference("r.tab", "(SELECT name FROM tabs WHERE url = r.tab)")}, Project},
    .filters = {{"tab.href", "r.tab"}},
    .sortKeys = PlacementSortKeys(),
    .listed = "NOT p.archived",
};

// A table of its own, which a page reads in the order of publishing, from the newest, without sorting them all.
const Collection NewGames{
    .tables = fmt::format("(SELECT serial, url AS project, '{}' AS tab, serial AS weight FROM projects WHERE {}) r "
                          "CROSS JOIN projects p ON p.url = r.project",
                          NewTab, PublishedProjects),
    .members = Placements.members,
    .filters = Placements.filters,
    .sortKeys = PlacementSortKeys("r.weight"),
    .listed = "NOT p.archived",
};

// Assets with a position come first, in that order, and those without follow by serial. With no
// sort keys this is the only order. An "inactive" state can be seen only when asking by url, as
// the lists hold active assets alone.
const Collection Assets{
    .tables = "assets r",
    .members = {Id,
                Column("url"),
                User,
                Column("name"),
                Column("asset_type"),
                {"categories_list", "json(r.categories)"},
                // Clients take an upload with a picture for artwork.
                {"image_url", "iif(r.asset_type IN ('sfx', 'music'), NULL, " + Absolute("r.image_url") + ")"},
                // JSON inside a text; the concatenation is what makes it one.
                {"payload", "'' || json_object('texture_url', " + Absolute("r.file_url") + ")"},
                {"state", "iif(r.active, 'active', 'inactive')"},
                Time("updated_at")},
    .filters = {Column("url"), ByUser},
    .naturalOrder = "r.position NULLS LAST, r.serial",
    .listed = "r.active",
    // Games go on using an asset that its owner has taken out of the library.
    .urlFindsUnlisted = true,
};

// The seeder keeps the "android" row at its newest build or above. Without a filter on "client",
// the rows of all clients are listed.
const Collection ClientVersions{
    .tables = "client_versions r",
    .members = {Column("client"), Column("version")},
    .filters = {Column("client")},
};

} // namespace zavvo::server::Collections
