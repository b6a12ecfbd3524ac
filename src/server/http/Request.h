#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zavvo::server {

using Fields = std::map<std::string, std::string>;

/// A request with its query and form decoded. The accessors look in the form, then in the query, and throw a Refusal
/// for a value that does not suit.
struct Request {
    static constexpr size_t LongestText = 16'000;
    static constexpr size_t LongestBody = 32'000'000;

    /// Any bytes, or null if the field was not sent.
    const std::string* Find(const std::string& name) const;
    /// UTF-8 of at most `limit` bytes.
    std::optional<std::string> Optional(const std::string& name, size_t limit = LongestText) const;
    /// The same, but neither absent nor empty.
    std::string Required(const std::string& name, size_t limit = LongestText) const;
    /// As Required, but not copied, for a value that may be as large as a body.
    const std::string& RequiredLarge(const std::string& name) const;
    /// A whole number that is not negative.
    std::optional<int64_t> Count(const std::string& name) const;
    /// The sign-in token of an "Authorization: Bearer" header, else of the field "_access_token", which older clients
    /// send, in the query too. Empty if there is none.
    std::string Token() const;

    std::string method;
    /// Begins with exactly one slash.
    std::string path;
    Fields query;
    Fields form;
    /// "http://HOST:PORT", as this client reached the server.
    std::string origin;
    /// The client's IP address.
    std::string peer;
    /// What follows "Bearer " in the Authorization header.
    std::optional<std::string> bearer;
    /// Seconds since 1970, UTC.
    int64_t time = 0;
    /// Seconds after its last use at which a sign-in token stops working.
    int64_t tokenLifetime = 90 * 24 * 3600;
};

/// Reads "a=1&b=2", the form of queries and of URL-encoded bodies.
Fields ParseFields(std::string_view text);

std::string Origin(const std::string& host, int port);

} // namespace zavvo::server
