#include "server/http/HttpServer.h"

#include "server/Text.h"
#include "server/http/SocketStream.h"

#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/eventfd.h>

namespace zavvo::server {
namespace {

constexpr size_t MostConnections = 512;
/// So that no computer can keep the others out. Behind a proxy, all connections come from its address.
constexpr size_t MostFromOneAddress = MostConnections / 2;
constexpr size_t MostParts = 100;
constexpr size_t LongestHead = 64 * 1024;
constexpr const char* Busy = "the server is busy: try again in a moment";

/// Set while the request on this thread's connection has not been read to its end, so that no other can follow it.
thread_local bool outOfStep = false;
/// Set for a request whose body comes in a coding that HTTP does not define, which cannot be read to its end.
thread_local bool unknownCoding = false;
/// The connection that this thread serves.
thread_local const SocketStream* connection = nullptr;

std::string ErrorBody(const std::string& reason, int64_t retryAfter = 0) {
    nlohmann::json body{{"error", reason}};
    if (retryAfter > 0)
        body["retry_after"] = retryAfter;
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool HasBody(const httplib::Request& http) {
    return http.has_header("Transfer-Encoding") || http.get_header_value("Content-Length") != "0";
}

/// Refuses a request whose end is in doubt: a proxy in front may have taken another length than the one that would be
/// read here, and what one of them takes for a body the other would take for a request. The connection ends with it.
void RefuseAmbiguousLength(const httplib::Request& http) {
    const auto lengths = http.headers.equal_range("Content-Length");
    bool ambiguous = lengths.first != lengths.second && http.has_header("Transfer-Encoding");
    // A list of lengths in one field counts as many.
    for (auto length = lengths.first; length != lengths.second; ++length)
        ambiguous |= length->second != lengths.first->second || length->second.find(',') != std::string::npos;
    if (ambiguous) {
        outOfStep = true;
        throw Refusal(400, "the request has more than one length");
    }
}

/// Turns off what cpp-httplib would otherwise do on its own.
void Prepare(httplib::Request& http) {
    // Its routes are regular expressions; ours are found from the untouched `target`.
    http.path = "/";
    // It compresses with Brotli at the slowest setting, which takes longer than sending the plain text.
    http.headers.erase("Accept-Encoding");
    http.ranges.clear();
    // It would wait for the body of an empty POST until the connection closes, and so for a body of an unknown coding.
    unknownCoding =
        http.has_header("Transfer-Encoding") && LowerCase(http.get_header_value("Transfer-Encoding")) != "chunked";
    if (unknownCoding)
        http.headers.erase("Transfer-Encoding");
    if (!http.has_header("Content-Length") && !http.has_header("Transfer-Encoding"))
        http.set_header("Content-Length", "0");
    outOfStep = unknownCoding || HasBody(http);
}

/// The memory that the bodies being read and answered may take, shared by all connections.
class BodyBudget {
public:
    bool Take(size_t bytes) {
        const std::lock_guard lock(mutex);
        if (bytes > HttpServer::BodyBytesAtOnce - taken)
            return false;
        taken += bytes;
        return true;
    }
    void Give(size_t bytes) {
        const std::lock_guard lock(mutex);
        taken -= bytes;
    }

private:
    std::mutex mutex;
    size_t taken = 0;
};

/// What one request has of the budget, for its body and then its answer, until the answer is sent. Small ones, which
/// cannot add up to much, take none.
class BodyShare {
public:
    explicit BodyShare(BodyBudget& budget) : budget(budget) {}
    ~BodyShare() { budget.Give(taken); }
    BodyShare(const BodyShare&) = delete;
    BodyShare& operator=(const BodyShare&) = delete;

    /// Whether a body or an answer of `bytes` fits. A body of unknown length grows a megabyte at a time.
    bool Cover(size_t bytes) {
        if (bytes <= taken || bytes <= SmallBody)
            return true;
        const size_t more = std::max<size_t>(bytes - taken, 1'000'000);
        if (!budget.Take(more))
            return false;
        taken += more;
        return true;
    }

private:
    static constexpr size_t SmallBody = 64 * 1024;

    BodyBudget& budget;
    size_t taken = 0;
};

Fields ReadForm(const httplib::Request& http, const httplib::ContentReader& reader, BodyShare& share) {
    const Refusal tooLarge(413, "the request is too large");
    const Refusal malformed(400, "malformed request body");
    const Refusal busy(503, Busy);
    if (http.has_header("Content-Length")) {
        const int64_t length = ParseInteger(http.get_header_value("Content-Length")).value_or(-1);
        if (length < 0 || length > int64_t{Request::LongestBody})
            throw length < 0 ? malformed : tooLarge;
        if (!share.Cover(length))
            throw busy;
    }

    Fields parts;
    std::string body;
    std::string* target = &body;
    size_t total = 0;
    bool covered = true;
    const auto receive = [&](const char* data, size_t size) {
        target->append(data, size);
        total += size;
        covered = share.Cover(total);
        return covered && total <= Request::LongestBody;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        target = &(parts[part.name] = {});
        return parts.size() <= MostParts;
    };
    if (!(http.is_multipart_form_data() ? reader(beginPart, receive) : reader(receive)))
        throw total > Request::LongestBody ? tooLarge
        : !covered                         ? busy
        // What the client sends after a stop is not read.
        : connection->Stopping() ? Refusal(503, "the server is stopping: try again in a moment")
                                 : malformed;
    outOfStep = false;
    return http.is_multipart_form_data() ? std::move(parts) : ParseFields(body);
}

Request ReadRequest(const httplib::Request& http, const httplib::ContentReader* reader, BodyShare& share) {
    RefuseAmbiguousLength(http);
    if (unknownCoding)
        throw Refusal(501, "the body is sent in a coding that this server does not know");
    Request request{.method = http.method == "HEAD" ? "GET" : http.method, .peer = http.remote_addr};
    if (reader && HasBody(http))
        request.form = ReadForm(http, *reader, share);

    const std::string_view target = http.target;
    const std::string_view path = target.substr(0, target.find('?'));
    request.path = fmt::format("/{}", path.substr(std::min(path.find_first_not_of('/'), path.size())));
    if (path.size() < target.size())
        request.query = ParseFields(target.substr(path.size() + 1));

    constexpr std::string_view Bearer = "Bearer ";
    if (const std::string authorization = http.get_header_value("Authorization"); authorization.starts_with(Bearer))
        request.bearer = authorization.substr(Bearer.size());

    const std::string host = http.get_header_value("Host");
    request.origin = IsAlphanumeric(host, ".-_:[]") ? "http://" + host : Origin(http.local_addr, http.local_port);
    return request;
}

} // namespace

/// Leaves the protocol to cpp-httplib and keeps the connections itself: the library's own loop lets eight idle clients
/// occupy all its workers, queues only five new ones, and takes seconds to stop.
class HttpServer::Listener : private httplib::Server {
public:
    Listener(const std::string& host, int wantedPort, HttpServer::Handler handler) : handler(std::move(handler)) {
        const auto withoutBody = [this](const httplib::Request& http, httplib::Response& response) {
            Respond(http, nullptr, response);
        };
        const auto withBody = [this](const httplib::Request& http, httplib::Response& response,
                                     const httplib::ContentReader& reader) { Respond(http, &reader, response); };
        Get("/", withoutBody).Post("/", withBody).Delete("/", withBody);
        set_error_handler(HandlerWithResponse(ExplainOwnError));
        set_payload_max_length(Request::LongestBody);
        set_keep_alive_timeout(SocketStream::Patience.count());
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
        // The default, SO_REUSEPORT, would let two servers share a port and each get half of the requests.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
        if (port < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, wantedPort));
        ::listen(svr_sock_, SOMAXCONN);
        fcntl(svr_sock_, F_SETFL, O_NONBLOCK);
        stopSignal = eventfd(0, EFD_CLOEXEC);
        if (stopSignal < 0) {
            close(svr_sock_);
            throw std::runtime_error("too many open files");
        }
        acceptor = std::thread(&Listener::Accept, this);
    }

    ~Listener() override {
        eventfd_write(stopSignal, 1);
        acceptor.join();
        close(svr_sock_);
        close(stopSignal);
    }

    int port = 0;

private:
    struct Connection {
        std::string address;
        std::future<void> served;
    };

    void Accept() {
        std::list<Connection> connections;
        pollfd watched[] = {{stopSignal, POLLIN, 0}, {svr_sock_, POLLIN, 0}};
        while (poll(watched, 2, -1) < 0 || watched[0].revents == 0) {
            connections.remove_if([this](const Connection& connection) {
                if (connection.served.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                    return false;
                if (--fromAddress[connection.address] == 0)
                    fromAddress.erase(connection.address);
                return true;
            });
            // Short of threads or descriptors, newcomers stay in the queue until a connection ends.
            if (connections.size() >= MostConnections || !AcceptOne(connections))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool AcceptOne(std::list<Connection>& connections) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int client =
            accept4(svr_sock_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0)
            return false;
        std::string address = AddressOf(peer);
        if (const auto count = fromAddress.find(address);
            count != fromAddress.end() && count->second >= MostFromOneAddress) {
            TurnAway(client);
            return true;
        }
        try {
            connections.push_back({address, std::async(std::launch::async, &Listener::Serve, this, client)});
            ++fromAddress[address];
            return true;
        } catch (const std::system_error&) {
            close(client);
            return false;
        }
    }

    static std::string AddressOf(const sockaddr_storage& peer) {
        char text[INET6_ADDRSTRLEN] = {};
        if (peer.ss_family == AF_INET6)
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
        else
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
        return text;
    }

    /// Answers before the request comes, which the client then reads as the answer to it.
    static void TurnAway(int client) {
        const std::string body = ErrorBody("too many connections from this computer: try again in a moment");
        const std::string reply = fmt::format("HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\n"
                                              "Content-Length: {}\r\nRetry-After: 5\r\nConnection: close\r\n\r\n{}",
                                              body.size(), body);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_WR);
        close(client);
    }

    void Serve(int client) {
        SocketStream stream(client, stopSignal);
        connection = &stream;
        const auto afterHead = [&](httplib::Request& http) {
            stream.HeadRead();
            Prepare(http);
            stream.allowance = 2 * Request::LongestBody;
        };
        for (bool closing = false; !closing && stream.AwaitRequest(LongestHead);) {
            outOfStep = true;
            if (!ServeOne(stream, closing, afterHead))
                return;
            if (outOfStep)
                return stream.Drain();
        }
    }

    /// Reads one request and sends its answer, which holds its part of the budget until it is sent.
    bool ServeOne(SocketStream& stream, bool& closing, const std::function<void(httplib::Request&)>& afterHead) {
        BodyShare requestShare(bodyBudget);
        share = &requestShare;
        const bool served = process_request(stream, false, closing, afterHead);
        share = nullptr;
        return served;
    }

    void Respond(const httplib::Request& http, const httplib::ContentReader* reader, httplib::Response& response) {
        Reply reply;
        try {
            reply = Answer(http, reader);
            // The answer stays in memory until the client has taken it, however slowly it reads.
            if (!share->Cover(reply.body.size()))
                throw Refusal(503, Busy);
        } catch (const Refusal& refusal) {
            reply = {ErrorBody(refusal.what(), refusal.retryAfter), refusal.status};
            if (refusal.retryAfter > 0)
                response.set_header("Retry-After", std::to_string(refusal.retryAfter));
        }
        response.status = reply.status;
        response.body = std::move(reply.body);
        response.set_header("Content-Type", reply.contentType);
        response.set_header("Zavvo-Api", ApiRevision);
        if (reply.status == 503)
            response.set_header("Retry-After", "5");
        if (outOfStep)
            response.set_header("Connection", "close");
    }

    /// The request is gone when this returns, and only the answer is left of it.
    Reply Answer(const httplib::Request& http, const httplib::ContentReader* reader) {
        Request request = ReadRequest(http, reader, *share);
        return handler(request);
    }

    /// Gives the requests that cpp-httplib refuses by itself the same kind of reply as ours.
    static HandlerResponse ExplainOwnError(const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            response.set_content(ErrorBody("the request was not understood"), "application/json");
            response.set_header("Content-Length", std::to_string(response.body.size()));
            response.set_header("Connection", "close");
            outOfStep = true;
        }
        return HandlerResponse::Unhandled;
    }

    const HttpServer::Handler handler;
    BodyBudget bodyBudget;
    /// The part of the budget of the request on this thread's connection.
    static thread_local inline BodyShare* share = nullptr;
    /// The number of connections from each address. Only the acceptor uses it.
    std::map<std::string, size_t> fromAddress;
    int stopSignal = -1;
    std::thread acceptor;
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler)
    : listener(std::make_unique<Listener>(host, port, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return listener->port;
}

} // namespace zavvo::server
