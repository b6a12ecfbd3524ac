#include "ServerFixture.h"

#include <thread>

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
