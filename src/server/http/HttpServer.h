#pragma once

#include "server/http/Reply.h"
#include "server/http/Request.h"

#include <functional>
#include <memory>

namespace zavvo::server {

/// Listens from construction to destruction and hands every request to one handler, on a thread per connection.
class HttpServer {
public:
    /// May throw a Refusal.
    using Handler = std::function<Reply(Request&)>;

    /// The bytes of the bodies that are read at once and of the answers that wait to be taken. A save costs some two
    /// to three times its size while it is stored; its answer is small. A body or an answer that would pass the bound
    /// is answered with 503 and a time to try again.
    static constexpr size_t BodyBytesAtOnce = 256'000'000;
    /// Named in the header "Zavvo-Api" of every answer. The servers of the version before named none: they read the
    /// sign-in token only from the address or the form, and took a sign-up only by GET.
    static constexpr const char* ApiRevision = "2";

    /// Throws std::runtime_error if the address cannot be used. Port 0 picks a free one.
    HttpServer(const std::string& host, int port, Handler handler);
    ~HttpServer();

    int Port() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

} // namespace zavvo::server
