/*
 * Sends fuzz input over real loopback connections to a local server running in the same process.
 * SendToServer passes the bytes on untouched, while AskSignedIn treats them as a short script for
 * one request and adds the account's token and correct framing. Both go through a single Server
 * object, which is started on first use and keeps its data and its account from one input to the
 * next, so an earlier input can affect the answer to a later one.
 */
#include "fuzzing/ServerTargets.h"

#include "platform/files/Paths.h"
#include "server/LocalServer.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zavvo::Fuzz {
namespace {

namespace fs = std::filesystem;

/// The server of every input of a run, with the library and the samples that ship, and a clock that stands still so
/// that the same input gets the same answer.
class Server {
public:
    static Server& Get() {
        static Server server;
        return server;
    }

    /// The whole reply, once the server has closed the connection.
    std::string Exchange(std::string_view bytes) const {
        const int client = Connect();
        // Sends and reads at once, since the server may answer, and wait to be read, before the input is all sent.
        std::string reply;
        bool sending = true;
        for (;;) {
            // Asks for POLLOUT only while something is left to send. A connected socket is nearly
            // always writable, so asking for longer would make the loop spin while it waits for
            // the reply.
            pollfd watched{client, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
            // There is no timeout: a server that neither answers nor closes shows up as a hang.
            poll(&watched, 1, -1);
            if (sending && (watched.revents & (POLLOUT | POLLERR | POLLHUP))) {
                // MSG_NOSIGNAL turns a connection closed by the server into an error instead of a
                // signal that ends the process, and MSG_DONTWAIT keeps a full send buffer from
                // holding up the reading below.
                const ssize_t sent = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent > 0)
                    bytes.remove_prefix(static_cast<size_t>(sent));
                // The server may refuse an input before taking all of it. The rest is dropped, but
                // the loop goes on so that the reply is still read.
                if (sent < 0 && errno != EAGAIN && errno != EINTR)
                    bytes = {};
                // Closes only the sending side, which tells the server that a request cut short
                // has no more to come. Empty input gets here on the first writable round.
                if (bytes.empty()) {
                    shutdown(client, SHUT_WR);
                    sending = false;
                }
            }
            // Errors and hang-ups are read too, because it is recv that reports the end, by
            // returning 0 or failing.
            if (watched.revents & (POLLIN | POLLERR | POLLHUP)) {
                char buffer[16 * 1024];
                const ssize_t received = recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
                if (received > 0)
                    reply.append(buffer, static_cast<size_t>(received));
                else if (received == 0 || (errno != EAGAIN && errno != EINTR))
                    break;
            }
        }
        close(client);
        return reply;
    }

    /// Signs a new user up when the last one can no longer sign requests, as after deleting its own account. When the
    /// inputs have made all the accounts that one address may make, starts again from an empty server.
    const std::pair<std::string, std::string>& SignedIn() {
        // Asks the server itself, as an earlier input may have deleted the account while the token
        // is still stored here.
        if (!user.first.empty() &&
            Exchange(Request("GET", "/meta/test_authentication", "")).starts_with("HTTP/1.1 200"))
            return user;
        // At most two tries: a first refusal restarts the server with an empty folder, a second
        // one throws.
        for (int attempt = 0;; ++attempt) {
            // Cleared first so that Request leaves out the Authorization header. The number in the
            // handle keeps rising across restarts, so no handle is used twice.
            user = {};
            const std::string reply =
                Exchange(Request("POST", "/tools/sign-up",
                                 fmt::format("handle=fuzzer{0}&password=s3cret%26word&email=fuzzer{0}%40example.org"
                                             "&accepted_tos=true&accepted_privacy=true",
                                             ++signUps)));
            if (reply.starts_with("HTTP/1.1 20")) {
                // The body starts four characters after the blank line is found, and everything
                // from there on must be JSON.
                const nlohmann::json body = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4));
                user = {body.at("user_href"), body.at("access_token").at("token")};
                return user;
            }
            if (attempt > 0)
                throw std::runtime_error("the local server refuses to sign a user up: " + reply);
            Start();
        }
    }

    /// A request with the current user's token, if there is one.
    std::string Request(std::string_view method, std::string_view target, std::string_view form) const {
        // The length is taken from the form, so a mutated form still arrives whole. Connection:
        // close is needed because Exchange reads until the server closes.
        return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                           method, target,
                           user.second.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", user.second),
                           form.size(), form);
    }

    ~Server() { Stop(); }

private:
    Server() { Start(); }

    /// Hundreds of connections a second use up the local ports, which the server's side holds for a minute after each
    /// one; a connection then waits for a port to come free.
    int Connect() const {
        // The port is asked for on each call, since a restart replaces the server.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server->Port()))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // 6000 tries with 10 ms between them wait about a minute, as long as the ports are held.
        for (int attempt = 0; attempt < 6000; ++attempt) {
            const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (client < 0)
                break;
            if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                return client;
            // Saved at once, because close may overwrite errno. Only a lack of ports or resources
            // is worth another try; other errors end the loop.
            const int error = errno;
            close(client);
            if (error != EADDRNOTAVAIL && error != EAGAIN)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        throw std::runtime_error("cannot reach the local server");
    }

    void Start() {
        // Makes a restart drop the old server and its folder before new ones are made.
        Stop();
        std::string folder = (fs::temp_directory_path() / "zavvo-fuzz-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, so it needs a modifiable
        // string, and that same string then holds the path.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make a data folder");
        // Stored before the server is built, so that Stop can remove the folder even if starting
        // fails.
        data = folder;
        server.emplace(server::LocalServer::Options{
            .dataFolder = data,
            .shareFolder = Paths::Share(),
            .log = [](std::string_view) {},
            .clock = [] { return std::chrono::system_clock::from_time_t(1'893'456'000); }});
        server->Start();
    }

    void Stop() {
        // The server goes first, so that it is not using the folder while it is deleted. The error
        // code keeps remove_all from reporting a failure by throwing, which would end the program
        // when called from the destructor.
        server.reset();
        std::error_code ignored;
        if (!data.empty())
            fs::remove_all(data, ignored);
    }

    fs::path data;
    std::optional<server::LocalServer> server;
    std::pair<std::string, std::string> user;
    int signUps = 0;
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement that contains the pattern
    // cannot loop for ever. The pattern must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void SendToServer(std::string_view input) {
    (void)Server::Get().Exchange(input);
}

std::vector<std::string> ServerSeeds() {
    // The first seed puts two requests on one connection, and only the second asks for it to be
    // closed.
    return {
        "GET /zavvos?_limit=2&_skip=1&_sort=-updated_at HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
        "GET /tabs HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
        "POST /meta/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 30\r\n\r\nhandle=ada&password=s3cret%26w",
        "POST /zavvos HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\n\r\n"
        "2d\r\n--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n\r\n"
        "9\r\n1\r\n--b--\r\n\r\n0\r\n\r\n",
        "DELETE /users/1/ HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer x\r\nContent-Length: 0\r\n\r\n",
    };
}

// The first line holds the method and the target, and everything after it is the form. "POST
// /likes\nuser=x" gives POST, /likes and user=x.
void AskSignedIn(std::string_view input) {
    Server& server = Server::Get();
    // Must come before the replacements and the request, as it may sign up a new user with another
    // address and token.
    const auto& [user, token] = server.SignedIn();
    std::string text(input);
    ReplaceAll(text, "{user}", user);
    ReplaceAll(text, "{token}", token);
    // The views below point into text, so it must not change from here on.
    const std::string_view request = text;
    // Mutation may remove the newline or the space. Limiting each position to the size then gives
    // an empty form or target, where substr would throw for a start past the end.
    const size_t lineEnd = std::min(request.find('\n'), request.size());
    const std::string_view line = request.substr(0, lineEnd);
    const size_t space = std::min(line.find(' '), line.size());
    (void)server.Exchange(server.Request(line.substr(0, space), line.substr(std::min(space + 1, line.size())),
                                         request.substr(std::min(lineEnd + 1, request.size()))));
}

// The address and token of the account are known only at run time, so the seeds carry {user} and
// {token} for AskSignedIn to fill in. A placeholder broken by mutation is sent as it stands. The
// GET seeds end in a newline and have an empty form.
std::vector<std::string> SignedInSeeds() {
    return {
        "POST /zavvos\nname=Fox&client_version=002.005.034&app_data=%7B%7D&device_name=Kitchen&user={user}",
        "GET /zavvos?user={user}&_limit=5&url$in=/zavvos/1/,/zavvos/2/\n",
        "POST /scores\nzavvo=/zavvos/1/&value=12.5&user={user}",
        "POST /likes\nzavvo=/zavvos/1/&user={user}",
        "GET /signed_policies?ext=png&count=2\n",
        "POST /assets\nname=Sun&asset_type=sprite&payload=%7B%22texture_url%22%3A%22x%22%7D&user={user}",
        "POST {user}\nhandle=ada2&_access_token={token}",
        "GET /meta/test_authentication\n",
    };
}

} // namespace zavvo::Fuzz
