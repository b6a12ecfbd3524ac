#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zavvo::server {

struct Reply {
    std::string body = "{}";
    int status = 200;
    std::string contentType = "application/json";
};

/// Thrown to answer with `{"error": reason}`, and `"retry_after"` with a Retry-After header when it is set. It rolls
/// back the transaction that it leaves.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    // A client sends a refused score again and again unless the reason holds the opening words of one of these.
    static Refusal Missing(const std::string& field) { return {400, "missing required arg: " + field}; }
    static Refusal Prohibited(const std::string& reason, int status = 403) { return {status, "prohibited: " + reason}; }

    int status;
    /// Seconds after which the same request may succeed, for a refusal that says "wait": 429 or 503.
    int64_t retryAfter = 0;
};

} // namespace zavvo::server
