#include "ServerFixture.h"

#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

namespace zavvo::server {
namespace {

/// The program zavvo-server, on a free port.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& data) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/zavvo-server";
        const char* arguments[] = {program.c_str(), "--data", data.c_str(), "--listen", "127.0.0.1:0", nullptr};
        int output[2];
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        FILE* lines = fdopen(output[0], "r");
        EXPECT_EQ(std::fscanf(lines, "listening on http://127.0.0.1:%d/", &port), 1);
        std::fclose(lines);
    }
    ~ServerProgram() { End(SIGKILL); }

    /// Returns the wait status.
    int End(int signal) {
        int status = -1;
        if (process > 0 && kill(process, signal) == 0)
            waitpid(std::exchange(process, 0), &status, 0);
        return status;
    }

    int port = 0;

private:
    pid_t process = 0;
};

TEST(ServerLifecycle, KilledDuringSavesItKeepsEveryAcknowledgedOne) {
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder data;
    ServerProgram doomed(data.Path());
    TestClient client;
    client.Connect(doomed.port);
    const Account ada = client.SignUp("ada");

    constexpr int Writers = 4;
    std::map<std::string, std::string> acknowledged[Writers];
    std::atomic<int> saves = 0;
    std::atomic<int> finished = 0;
    std::vector<std::jthread> writers;
    for (auto& documents : acknowledged) {
        writers.emplace_back([&, port = doomed.port] {
            TestClient writer;
            writer.Connect(port);
            for (;;) {
                const std::string document = std::to_string(++saves) + std::string(50'000, 'x');
                const Answer answer = writer.Post("/zavvos", ada.SaveForm("Game", document));
                if (answer.status != 201)
                    break;
                documents[answer.Url()] = document;
            }
            ++finished;
        });
    }
    // Enough to pass the point where the journal is first folded into the database.
    while (saves < 100 && finished == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(finished, 0);
    doomed.End(SIGKILL);
    writers.clear();

    ServerProgram revived(data.Path());
    client.Connect(revived.port);
    for (const auto& documents : acknowledged)
        for (const auto& [game, document] : documents)
            ASSERT_TRUE(client.Project(game)["app_data"] == document) << game;
    EXPECT_EQ(client.Post("/zavvos", ada.SaveForm("After")).status, 201);
    EXPECT_EQ(revived.End(SIGTERM), 0);
}

/// A connection to the server from `source`, one of the loopback addresses, that waits at most 5 seconds for an answer.
int ConnectFrom(const char* source, int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, 0, {}};
    inet_pton(AF_INET, source, &address.sin_addr);
    EXPECT_EQ(bind(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const timeval patience{5, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    address = {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return connection;
}

/// The status of the answer to a GET of the welcome page from `source`, or 0.
int StatusFrom(const char* source, int port) {
    const int connection = ConnectFrom(source, port);
    const std::string request = "GET / HTTP/1.1\r\nHost: school\r\nConnection: close\r\n\r\n";
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    char reply[12] = {};
    const bool answered = recv(connection, reply, sizeof reply, MSG_WAITALL) == sizeof reply;
    close(connection);
    return answered ? std::stoi(std::string(reply + 9, 3)) : 0;
}

TEST(ServerLifecycle, SlowClientsOfOneAddressHoldUpNoOtherAndAreLetGo) {
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder data;
    LocalServer server({.dataFolder = data.Path()});
    server.Start();
    // More than the server serves at once, each of which sends a line of its head now and then but never ends it.
    std::vector<int> slow(520);
    for (int& connection : slow) {
        connection = ConnectFrom("127.0.0.1", server.Port());
        send(connection, "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
    }

    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusFrom("127.0.0.2", server.Port()), 200) << "Another computer is served";
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(3));
    EXPECT_EQ(StatusFrom("127.0.0.1", server.Port()), 503) << "The crowded one is told to come back";

    // Held ones go once their heads are late; the server may answer them first.
    for (int second = 0; second < 16 && std::ranges::count(slow, -1) < std::ssize(slow); ++second) {
        for (int& connection : slow) {
            pollfd watched{connection, POLLIN, 0};
            if (connection >= 0 && poll(&watched, 1, 0) == 1)
                connection = (close(connection), -1);
            else if (connection >= 0)
                send(connection, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_EQ(std::ranges::count(slow, -1), std::ssize(slow));
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(14));
    for (const int connection : slow)
        if (connection >= 0)
            close(connection);
}

TEST(ServerLifecycle, IdleConnectionsHoldUpNeitherOthersNorTheStop) {
    const TemporaryFolder data;
    LocalServer server({.dataFolder = data.Path()});
    server.Start();
    const std::string baseUrl = server.BaseUrl();
    std::vector<TestClient> clients(100);
    for (TestClient& client : clients) {
        client.Connect(server.Port());
        ASSERT_EQ(client.Get("/").status, 200);
    }

    server.Stop();
    EXPECT_EQ(clients[0].Get("/").status, 0);
    server.Start();
    EXPECT_EQ(server.BaseUrl(), baseUrl);
    EXPECT_EQ(clients[0].Get("/").status, 200);
}

TEST(ServerLifecycle, StartFailsOnATakenPortOrADamagedDatabase) {
    const TemporaryFolder folder;
    LocalServer first({.dataFolder = folder / "first"});
    first.Start();
    EXPECT_THROW(LocalServer({.dataFolder = folder / "second", .port = first.Port()}).Start(), std::runtime_error);

    std::ofstream(folder / "server.db") << std::string(5000, '?');
    EXPECT_THROW(LocalServer({.dataFolder = folder.Path()}).Start(), std::runtime_error);
    EXPECT_EQ(std::filesystem::file_size(folder / "server.db"), 5000u);
}

} // namespace
} // namespace zavvo::server
