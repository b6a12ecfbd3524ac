#pragma once

#include "platform/net/HttpResponse.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zavvo {

enum class HttpMethod { Get, Post, Delete };

/// What HttpClient is asked to send, and how the last attempt ended. A request may be sent again once it has ended.
struct HttpRequest {
    enum class State { Unsent, Processing, Finished, Error, TimedOut, Aborted };

    struct Field {
        std::string name;
        std::string value;
        bool isFile = false;

        bool operator==(const Field&) const = default;
    };

    /// `response` is null unless the state is Finished.
    using Callback = std::function<void(HttpRequest& request, const HttpResponse* response)>;

    /// Escaped already: it is not encoded again. On the wire escapes are in upper case and a path's "//" is "/".
    std::string url;
    Callback callback;
    HttpMethod method = HttpMethod::Get;
    /// The form of a POST, sent in this order.
    std::vector<Field> fields;
    /// Header fields of its own, such as a sign-in token, which has no place in the address.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Asks caches on the way for a fresh answer.
    bool disableCache = false;
    /// For the whole exchange.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    /// A longer response is an Error.
    std::int64_t maxResponseBytes = 256 << 20;
    std::function<void(std::int64_t sentBytes, std::int64_t totalBytes)> onUploadProgress;

    State state = State::Unsent;
    /// Why there was no response. It never quotes the query.
    std::string error;

    void AddField(std::string name, std::string value) { fields.push_back({std::move(name), std::move(value)}); }
    void AddFile(std::string name, std::string bytes) { fields.push_back({std::move(name), std::move(bytes), true}); }
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

} // namespace zavvo
