/*
 * Turns a request's query into one SQL statement and its rows into JSON text. List builds a
 * condition for each filter and an order from `_sort`, Record asks for a single url, and both hand
 * their clauses to Select, which adds the members and runs the query. Parameter ?1 is always the
 * origin of the request; the values in `bound` follow from 2, in the order of their placeholders.
 * A name that the collection does not describe ends in a Refusal with status 400.
 */
#include "server/store/Collection.h"

#include "server/Text.h"
#include "server/http/Reply.h"
#include "server/http/Request.h"
#include "server/store/Connection.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zavvo::server {
namespace {

using Term = Collection::Term;

const std::string& SqlOf(const std::vector<Term>& terms, std::string_view name, std::string_view purpose) {
    const auto found = std::ranges::find(terms, name, &Term::name);
    if (found == terms.end())
        throw Refusal(400, fmt::format("cannot {} by that field", purpose));
    return found->sql;
}

// For the projects, "client_version$lte" with the value 211 becomes "r.client_version <= ?" and
// binds "211". A key without "$" has an empty operation and means equality.
std::string Condition(const Collection& collection, std::string_view key, const std::string& value,
                      std::vector<std::string>& bound) {
    const std::string_view name = key.substr(0, key.find('$'));
    const std::string_view operation = key.substr(name.size());
    const std::string& column = SqlOf(collection.filters, name, "filter");
    const char* comparison = operation == ""       ? "= ?"
                             : operation == "$lte" ? "<= ?"
                             : operation == "$gte" ? ">= ?"
                             : operation == "$in"  ? "IN (SELECT value FROM json_each(?))"
                                                   : throw Refusal(400, "unknown filter operation");
    // "0" is a condition that is never true. It has no placeholder, so nothing may be bound for
    // it.
    if (value.empty())
        return "0";
    // A list is bound as one JSON array, "a,b" as ["a","b"], so it needs one placeholder whatever
    // its length.
    bound.push_back(operation == "$in" ? nlohmann::json(Split(value, ',')).dump() : value);
    return fmt::format("{} {}", column, comparison);
}

std::string Order(const Collection& collection, std::string_view sort) {
    if (sort.empty())
        return collection.naturalOrder;
    const bool descending = sort.starts_with('-');
    // A "+" that was sent without its escape arrives as a space.
    if (descending || sort.starts_with('+') || sort.starts_with(' '))
        sort.remove_prefix(1);
    // The natural order settles ties; without it, records with equal keys could repeat or go
    // missing between pages. "-name" on the projects gives "r.name COLLATE NOCASE DESC, r.serial".
    return fmt::format("{} {}, {}", SqlOf(collection.sortKeys, sort, "sort"), descending ? "DESC" : "ASC",
                       collection.naturalOrder);
}

/// The records that `clauses` select, as JSON objects with commas between them.
std::string Select(const Collection& collection, Connection& db, const Request& request, const std::string& clauses,
                   const std::vector<std::string>& bound, const std::vector<std::string>& without = {}) {
    auto excluded = Split(request.Optional("_exclude").value_or(""), ',');
    excluded.insert(excluded.end(), without.begin(), without.end());
    std::vector<const Term*> members;
    // Naming ?1 first makes the plain parameters of the clauses count from 2.
    std::string sql = "SELECT ?1";
    for (const Term& member : collection.members) {
        if (std::ranges::find(excluded, member.name) == excluded.end()) {
            // Kept in the order of the columns, so that the reading loop can pair the two. Column
            // 0 is the origin and is not read.
            members.push_back(&member);
            sql += fmt::format(", json_quote({})", member.sql);
        }
    }

    auto rows = db.Query(fmt::format("{} FROM {} {}", sql, collection.tables, clauses), request.origin);
    for (int index = 2; const std::string& value : bound)
        rows.bind(index++, value);

    std::string json;
    while (rows.executeStep()) {
        json += json.empty() ? "{" : ",{";
        for (int column = 1; const Term* member : members) {
            const std::string_view value = rows.getColumn(column++).getText();
            // SQL NULL arrives as a bare null. A text that says "null" arrives in quotes and is
            // kept.
            if (value != "null")
                json.append(json.back() == '{' ? "\"" : ",\"").append(member->name).append("\":").append(value);
        }
        json += '}';
    }
    return json;
}

} // namespace

std::string Collection::List(Connection& db, const Request& request) const {
    std::vector<std::string> conditions;
    std::vector<std::string> bound;
    for (const auto& [key, value] : request.query)
        if (!key.starts_with('_'))
            conditions.push_back(Condition(*this, key, *request.Optional(key), bound));
    const bool byUrl = request.query.contains("url") || request.query.contains("url$in");
    // There is always at least one condition, since without a url filter `listed` is added; the
    // WHERE below is never empty.
    if (!byUrl || !urlFindsUnlisted)
        conditions.push_back(listed);

    // The page is chosen first; otherwise every record that enters the sorter would be turned into JSON.
    const std::string clauses = fmt::format(
        "WHERE r.serial IN (SELECT r.serial FROM {0} WHERE {1} ORDER BY {2} LIMIT {3} OFFSET {4}) ORDER BY {2}", tables,
        fmt::join(conditions, " AND "), Order(*this, request.Optional("_sort").value_or("")),
        request.Count("_limit").value_or(-1), request.Count("_skip").value_or(0));
    return R"({"objects":[)" + Select(*this, db, request, clauses, bound) + "]}";
}

// Gives an empty string when no record has that url.
std::string Collection::Record(Connection& db, const Request& request, const std::string& url,
                               const std::vector<std::string>& without) const {
    return Select(*this, db, request, "WHERE r.url = ?", {url}, without);
}

} // namespace zavvo::server
