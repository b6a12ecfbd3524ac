#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavvo::server {

class Connection;
struct Request;

/// One kind of record as clients list it. All SQL comes from these descriptions: a request only chooses among their
/// entries, and its values are bound.
struct Collection {
    /// A name that clients know, and the SQL expression behind it. `?1` is the origin of the request.
    struct Term {
        std::string name;
        std::string sql;
    };

    /// `{"objects": [...]}` for a query of `_limit`, `_skip`, `_sort`, `_exclude` and filters, each of which is `NAME`,
    /// `NAME$in`, `NAME$lte` or `NAME$gte`. An empty filter value matches nothing.
    std::string List(Connection& db, const Request& request) const;
    /// The bare record at `url`, listed or not, without the members named in `without`.
    std::string Record(Connection& db, const Request& request, const std::string& url,
                       const std::vector<std::string>& without = {}) const;

    /// The FROM clause, in which the record's own table is called `r`.
    std::string tables;
    /// A member whose value is NULL is left out.
    std::vector<Term> members;
    std::vector<Term> filters;
    std::vector<Term> sortKeys;
    /// The order without `_sort`, and among equals.
    std::string naturalOrder = "r.serial";
    /// The condition that keeps a record in the lists.
    std::string listed = "1";
    /// Whether a filter on "url" finds the other records too.
    bool urlFindsUnlisted = false;
};

namespace Collections {
/// The tab that holds every user's games, newest first.
inline constexpr std::string_view NewTab = "/tabs/new";

/// `NewGames` are the placements of `NewTab` alone.
extern const Collection Assets, ClientVersions, Likes, NewGames, Placements, Projects, Scores, Tabs, Users;
} // namespace Collections

} // namespace zavvo::server
