/*
 * Relays HTTP between a client and the server on loopback, one request to a connection, and lets
 * rules replace, withhold or drop the answers. An acceptor thread gives each connection a worker,
 * which reads the request whole, picks a rule, forwards the request if the rule asks for that,
 * records it and answers. Once `oneAtATime` is set, the next connection's worker takes over the
 * listener too and serves all later ones in turn. The mutex guards the rules, records and lists of
 * clients and workers, and is released while the server is asked and while an answer waits for
 * `Mend`.
 */
#include "support/server/FaultyNetwork.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace zavvo {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// False both at the end of the stream, where `recv` gives 0, and on an error, where it gives -1;
// neither adds any bytes.
bool ReceiveMore(int socket, std::string& bytes) {
    char buffer[16384];
    const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
    bytes.append(buffer, std::max<ssize_t>(count, 0));
    return count > 0;
}

/// One request or response, changed to be the last on its connection. Empty if the connection ends too early.
std::string ReceiveMessage(int socket) {
    std::string message;
    while (message.find("\r\n\r\n") == message.npos)
        if (!ReceiveMore(socket, message))
            return "";
    const std::size_t bodyStart = message.find("\r\n\r\n") + 4;
    constexpr std::string_view LengthHeader = "\r\nContent-Length: ";
    const std::size_t header = message.find(LengthHeader);
    // A missing header is found at `npos`, which is not below `bodyStart`, so the length is 0, and
    // the same words inside a body do not count. Of the 20 characters taken, `stoul` reads the
    // digits and stops at the line break.
    const std::size_t length = header < bodyStart ? std::stoul(message.substr(header + LengthHeader.size(), 20)) : 0;
    while (message.size() < bodyStart + length)
        if (!ReceiveMore(socket, message))
            return "";
    // Goes in after the first line, which stays first for the rules to match. Both ends then
    // expect the close that follows, since `Serve` handles one request and its caller closes the
    // connection.
    return message.insert(message.find("\r\n"), "\r\nConnection: close");
}

/// The message without the header of that name, if it has one.
std::string Without(std::string message, std::string_view name) {
    const std::string header = fmt::format("\r\n{}: ", name);
    // Searching from `start + 2` skips the line break that the match begins with. The header goes
    // with the break before it, and the break after it stays to part its neighbours.
    if (const size_t start = message.find(header); start < message.find("\r\n\r\n"))
        message.erase(start, message.find("\r\n", start + 2) - start);
    return message;
}

void SendAll(int socket, const std::string& bytes) {
    // Without `MSG_NOSIGNAL`, writing to a client that has already gone would raise SIGPIPE and
    // end the test process.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Empty when the server refuses the connection or closes it early. `Serve` then sends nothing, so
// the client sees the same as after `Drop`.
std::string Forward(const std::string& request, int port) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    std::string answer;
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        SendAll(server, request);
        answer = ReceiveMessage(server);
    }
    close(server);
    return answer;
}

} // namespace

FaultyNetwork::FaultyNetwork(int serverPort)
    : serverPort(serverPort), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free one, which `getsockname` writes back into `address`.
    sockaddr_in address = Loopback(0);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on loopback");
    port = ntohs(address.sin_port);
    // Started last, as the thread uses the listener at once.
    acceptor = std::jthread([this] { Accept(); });
}

// The order matters: the acceptor must be gone before the clients are shut down, or it could add
// one that nobody wakes, and the workers are joined without the lock, which each of them takes
// before it ends.
FaultyNetwork::~FaultyNetwork() {
    stopping = true;
    // Wakes the thread that waits on the listener in `accept4` or `poll`.
    shutdown(listener, SHUT_RDWR);
    // Releases the workers that hold a delayed answer.
    Mend();
    acceptor.join();
    {
        const std::lock_guard lock(mutex);
        // Wakes workers that wait in `recv` for a request. The descriptors are only shut down
        // here; the workers close them.
        for (const int client : clients)
            shutdown(client, SHUT_RDWR);
    }
    workers.clear();
    close(listener);
}

std::string FaultyNetwork::BaseUrl() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

void FaultyNetwork::Answer(std::string pattern, int status, std::string body, int spared) {
    Add({Rule::Kind::Answer, std::move(pattern),
         fmt::format("HTTP/1.1 {} Staged\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                     body),
         spared});
}

void FaultyNetwork::Drop(std::string pattern, int spared) {
    Add({Rule::Kind::Drop, std::move(pattern), {}, spared});
}

void FaultyNetwork::Lose(std::string pattern, int spared) {
    Add({Rule::Kind::Lose, std::move(pattern), {}, spared});
}

void FaultyNetwork::Delay(std::string pattern) {
    Add({Rule::Kind::Delay, std::move(pattern)});
}

void FaultyNetwork::Pass(std::string pattern) {
    Add({Rule::Kind::Pass, std::move(pattern)});
}

void FaultyNetwork::AnswerAsTheVersionBefore() {
    // Comes before the lock, because `Add` takes the same mutex, which cannot be locked twice by
    // one thread.
    Answer("POST /tools/sign-up", 404, R"({"error":"there is nothing at this address"})");
    const std::lock_guard lock(mutex);
    versionBefore = true;
}

void FaultyNetwork::Mend() {
    const std::lock_guard lock(mutex);
    rules.clear();
    versionBefore = false;
    ++timesMended;
    mended.notify_all();
}

void FaultyNetwork::OneAtATime() {
    const std::lock_guard lock(mutex);
    oneAtATime = true;
}

std::vector<std::string> FaultyNetwork::Requests(const std::string& pattern) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> matching;
    std::ranges::copy_if(requests, std::back_inserter(matching),
                         [&](const std::string& line) { return line.find(pattern) != line.npos; });
    return matching;
}

std::vector<std::string> FaultyNetwork::RequestsAfter(std::size_t count) const {
    const std::lock_guard lock(mutex);
    return {requests.begin() + static_cast<std::ptrdiff_t>(std::min(count, requests.size())), requests.end()};
}

std::vector<std::string> FaultyNetwork::Messages(const std::string& pattern) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> matching;
    // Both lists grow together in `Serve` under one lock, so an index means the same request in
    // each.
    for (size_t i = 0; i < requests.size(); ++i)
        if (requests[i].find(pattern) != std::string::npos)
            matching.push_back(messages[i]);
    return matching;
}

void FaultyNetwork::Add(Rule rule) {
    const std::lock_guard lock(mutex);
    rules.insert(rules.begin(), std::move(rule));
}

// The caller holds the mutex. The count goes down only when the pattern matches: with `spared` 2,
// the first two matching requests see 2 and 1 and go on to older rules, and the third sees 0 and
// gets this one. A rule that takes the request hides it from the counts of older rules.
FaultyNetwork::Rule FaultyNetwork::RuleFor(const std::string& line) {
    for (Rule& rule : rules)
        if (line.find(rule.pattern) != line.npos && rule.spared-- <= 0)
            return rule;
    return Rule();
}

void FaultyNetwork::Accept() {
    for (int client = 0; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(mutex);
        // Those that have ended are joined, so that a long run does not keep the stack of every connection.
        std::erase_if(workers, [&](const std::jthread& worker) {
            // Joining under the lock cannot hang: a worker adds its id as its last act under the
            // mutex, so by now it needs the mutex no more.
            return std::ranges::find(ended, worker.get_id()) != ended.end();
        });
        ended.clear();
        clients.push_back(client);
        if (oneAtATime) {
            workers.emplace_back([this, client] { ServeInTurn(client); });
            // From here the worker alone accepts, so no two threads take connections from the
            // listener.
            return;
        }
        workers.emplace_back([this, client] {
            Serve(client);
            const std::lock_guard lock(mutex);
            // Removed and closed under one lock, so that the destructor cannot shut down a
            // descriptor number that the system has since given to something else.
            clients.remove(client);
            close(client);
            ended.push_back(std::this_thread::get_id());
        });
    }
}

// A client may open a connection that it sends nothing on until later, or never, so the oldest connection that has
// something to read is served next.
void FaultyNetwork::ServeInTurn(int first) {
    std::vector<int> open = {first};
    while (!stopping) {
        std::vector<pollfd> polled{{.fd = listener, .events = POLLIN, .revents = 0}};
        for (const int client : open)
            polled.push_back({.fd = client, .events = POLLIN, .revents = 0});
        // The timeout of 100 ms makes the loop look at `stopping` again even when nothing arrives.
        if (poll(polled.data(), polled.size(), 100) <= 0)
            continue;
        if (polled[0].revents != 0) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                break;
            const std::lock_guard lock(mutex);
            clients.push_back(client);
            open.push_back(client);
        }
        // Entries after the listener stand in the order of acceptance, so the first ready one is
        // the oldest. A connection accepted in this round is polled in the next.
        const auto ready = std::ranges::find_if(polled.begin() + 1, polled.end(),
                                                [](const pollfd& entry) { return entry.revents != 0; });
        if (ready == polled.end())
            continue;
        const int client = ready->fd;
        std::erase(open, client);
        Serve(client);
        const std::lock_guard lock(mutex);
        clients.remove(client);
        close(client);
    }
    const std::lock_guard lock(mutex);
    for (const int client : open) {
        clients.remove(client);
        close(client);
    }
}

void FaultyNetwork::Serve(int client) {
    const std::string request = ReceiveMessage(client);
    if (request.empty())
        return;
    std::string line = request.substr(0, request.find("\r\n"));
    constexpr std::string_view Authorization = "\r\nAuthorization: ";
    if (const size_t header = request.find(Authorization); header < request.find("\r\n\r\n")) {
        const size_t start = header + 2;
        line += " " + request.substr(start, request.find("\r\n", start) - start);
    }

    std::unique_lock lock(mutex);
    Rule rule = RuleFor(line);
    // Noted before the lock is released, so that a `Mend` during the forwarding ends the delay
    // too. With 3 noted and 4 afterwards, the wait below returns at once.
    const int mendedBefore = timesMended;
    if (rule.kind == Rule::Kind::Pass || rule.kind == Rule::Kind::Lose || rule.kind == Rule::Kind::Delay) {
        // Copied under the lock, so that request and answer are treated alike even if `Mend` comes
        // between them.
        const bool asBefore = versionBefore;
        lock.unlock();
        std::string answer = Forward(asBefore ? Without(request, "Authorization") : request, serverPort);
        if (asBefore)
            answer = Without(std::move(answer), "Zavvo-Api");
        lock.lock();
        if (rule.kind != Rule::Kind::Lose)
            rule.answer = answer;
    }
    // A client may send a request again when its connection closes, or not, depending on how far it has come by then;
    // it never sends again after an answer that it cannot read.
    if (oneAtATime && (rule.kind == Rule::Kind::Drop || rule.kind == Rule::Kind::Lose))
        rule.answer = "BROKEN\r\n\r\n";
    requests.push_back(line);
    messages.push_back(request.substr(0, 4096));
    mended.wait(lock, [&] { return rule.kind != Rule::Kind::Delay || timesMended != mendedBefore; });
    lock.unlock();
    SendAll(client, rule.answer);
}

} // namespace zavvo
