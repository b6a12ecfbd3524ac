/*
 * Takes the server through starting, stopping, being killed, running out of disk and being
 * crowded, and checks what clients are told and what data remains. Tests that need a real process
 * to signal, or command-line options, start zavvo-server as a child and learn its port from its
 * first line of output. The others run a `LocalServer` inside the test process. Plain sockets
 * stand in for the client where a request must stay unfinished or come from a chosen loopback
 * address.
 */
#include "ServerFixture.h"

#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>

namespace zavvo::server {
namespace {

/// The program zavvo-server, on a free port.
class ServerProgram {
public:
    // Returns once the child has printed its port, so a caller may connect straight away. If the
    // child ends without printing, the read meets the end of the pipe and the expectation fails.
    explicit ServerProgram(const std::filesystem::path& data, std::vector<std::string> options = {}) {
        // Found relative to the test's own executable, so the working directory does not matter.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/zavvo-server";
        // Port 0 lets the system choose a free one. The caller's options follow these.
        options.insert(options.begin(), {program, "--data", data, "--listen", "127.0.0.1:0"});
        std::vector<char*> arguments;
        for (std::string& option : options)
            arguments.push_back(option.data());
        // The pointers refer into `options`, so they are gathered only after the insertion, which
        // may move the strings. The argument list must end with a null pointer.
        arguments.push_back(nullptr);
        int output[2];
        // Close-on-exec keeps both pipe ends out of the started program. The copy that dup2 puts
        // on standard output does not inherit the flag and stays open.
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held the writing end, the pipe could never reach its end, and a child
        // that died early would leave the read below waiting for ever.
        close(output[1]);

        FILE* lines = fdopen(output[0], "r");
        EXPECT_EQ(std::fscanf(lines, "listening on http://127.0.0.1:%d/", &port), 1);
        // Closes `output[0]` too, which the stream took over.
        std::fclose(lines);
    }
    // Leaves no child running when an assertion ends a test early. After an explicit `End` it does
    // nothing.
    ~ServerProgram() { End(SIGKILL); }

    /// Returns the wait status.
    int End(int signal) {
        int status = -1;
        // The check on `process` matters because `kill` with 0 would signal the whole process
        // group of the test. Setting it to 0 makes a second call harmless, and waiting means the
        // child is gone on return.
        if (process > 0 && kill(process, signal) == 0)
            waitpid(std::exchange(process, 0), &status, 0);
        // 0 means a normal exit with code 0. Death by a signal gives another value, and -1 means
        // there was nothing to end.
        return status;
    }

    int port = 0;

private:
    pid_t process = 0;
};

TEST(ServerLifecycle, KilledDuringSavesItKeepsEveryAcknowledgedOne) {
    // Writing to a connection whose server was killed would otherwise end the test process itself.
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder data;
    ServerProgram doomed(data.Path());
    TestClient client;
    client.Connect(doomed.port);
    const Account ada = client.SignUp("ada");

    constexpr int Writers = 4;
    // Each writer fills a map of its own, so no lock is needed.
    std::map<std::string, std::string> acknowledged[Writers];
    std::atomic<int> saves = 0;
    std::atomic<int> finished = 0;
    std::vector<std::jthread> writers;
    for (auto& documents : acknowledged) {
        // The port is copied, while the maps, the counters and the account are shared by reference
        // and outlive the threads.
        writers.emplace_back([&, port = doomed.port] {
            TestClient writer;
            writer.Connect(port);
            for (;;) {
                // The counter makes each document different, so content stored under the wrong
                // game would be noticed.
                const std::string document = std::to_string(++saves) + std::string(50'000, 'x');
                const Answer answer = writer.Post("/zavvos", ada.SaveForm("Game", document));
                // A save counts only after its 201. The kill makes some save of each writer fail,
                // and that ends its loop.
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
    // A writer that stopped before the kill met an error from a server that was still running.
    EXPECT_EQ(finished, 0);
    doomed.End(SIGKILL);
    // Joins the threads, so the maps are complete before they are read.
    writers.clear();

    ServerProgram revived(data.Path());
    client.Connect(revived.port);
    for (const auto& documents : acknowledged)
        for (const auto& [game, document] : documents)
            ASSERT_TRUE(client.Project(game)["app_data"] == document) << game;
    EXPECT_EQ(client.Post("/zavvos", ada.SaveForm("After")).status, 201);
    // A wait status of 0 shows that the termination signal led to an orderly exit, not to death by
    // the signal.
    EXPECT_EQ(revived.End(SIGTERM), 0);
}

TEST(ServerLifecycle, AClassLargerThanTheAllowanceOfOneComputerIsMadeWithTheServersOption) {
    const TemporaryFolder data;
    // All sign-ups below come from one address. With the option at 45, pupils 1 to 45 get 200 and
    // the 46th gets 429.
    ServerProgram program(data.Path(), {"--signups-per-address", "45"});
    TestClient teacher;
    teacher.Connect(program.port);
    const auto signUp = [&](const std::string& handle) {
        return teacher
            .Post("/tools/sign-up", {{"handle", handle}, {"password", "s3cret&word"}, {"email", "t@school.org"}})
            .status;
    };
    for (int pupil = 1; pupil <= 45; ++pupil)
        ASSERT_EQ(signUp("pupil" + std::to_string(pupil)), 200) << pupil;
    EXPECT_EQ(signUp("pupil46"), 429);
    EXPECT_EQ(program.End(SIGTERM), 0);
}

TEST(ServerLifecycle, ABodyStillArrivingAtTheStopIsToldToComeBack) {
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder data;
    LocalServer server({.dataFolder = data.Path()});
    server.Start();
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(server.Port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The server says that it has begun on the body.
    const std::string head = "POST /zavvos HTTP/1.1\r\nHost: school\r\nExpect: 100-continue\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\n";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
    std::string reply(goOn.size(), '\0');
    // Waits for all 25 bytes of the interim answer, so that the stop cannot come before the server
    // has turned to the body.
    ASSERT_EQ(recv(connection, reply.data(), reply.size(), MSG_WAITALL), std::ssize(reply));
    ASSERT_EQ(reply, goOn);
    // Sends 9 of the 1000 bytes announced, which keeps the request unfinished.
    send(connection, "app_data=", 9, MSG_NOSIGNAL);

    // Stopping runs on a thread of its own because this one must read the answer meanwhile. The
    // thread is declared after `server`, so it is joined before the server is destroyed.
    std::jthread stopping([&] { server.Stop(); });
    reply.clear();
    char buffer[4096];
    // Ends when the server closes the connection, so the test also needs that to happen after the
    // answer.
    for (ssize_t count; (count = recv(connection, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, count);
    close(connection);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 503 "));
    EXPECT_THAT(reply, testing::HasSubstr("\r\nRetry-After: "));
}

/// The data folder on a small disk of its own, which a test fills.
class SmallDisk {
public:
    // Mounting takes a privilege the test may lack. `mounted` then stays false and the test is
    // skipped.
    SmallDisk() { mounted = mount("zavvo-test", folder.Path().c_str(), "tmpfs", 0, "size=3m") == 0; }
    // This body runs before `folder` is destroyed, so the mount is detached before the folder's
    // own cleanup. Detaching works even while something still has the disk in use.
    ~SmallDisk() {
        if (mounted)
            umount2(folder.Path().c_str(), MNT_DETACH);
    }

    const TemporaryFolder folder;
    bool mounted = false;
};

TEST(ServerLifecycle, AFullDiskIsSaidToBeFullAndWhatIsStoredStays) {
    const SmallDisk disk;
    if (!disk.mounted)
        GTEST_SKIP() << "A small disk of one's own takes the right to mount one";
    std::vector<std::string> logged;
    // The server may log from several threads. Both this and `logged` are declared before the
    // server and so outlive it.
    std::mutex logging;
    LocalServer server({.dataFolder = disk.folder / "data", .log = [&](std::string_view line) {
                            const std::lock_guard lock(logging);
                            logged.emplace_back(line);
                        }});
    server.Start();
    TestClient client;
    client.Connect(server.Port());
    const Account ada = client.SignUp("ada");
    const std::string kept = client.Save(ada, "Kept");

    Answer answer;
    std::vector<std::string> games;
    // The status is 0 before the first save, which lets the loop begin, and the first refusal ends
    // it. Stored as sent, eight documents would need 3,200,000 bytes, more than the 3,145,728 of
    // the disk, so 100 is only an upper bound.
    for (int save = 0; save < 100 && (answer.status == 0 || answer.status == 201); ++save) {
        answer = client.Post("/zavvos", ada.SaveForm("Game", std::string(400'000, 'x')));
        if (answer.status == 201)
            games.push_back(answer.Url());
    }
    EXPECT_EQ(answer.status, 507) << answer.body;
    EXPECT_THAT(answer.Error(), testing::HasSubstr("full"));
    // Three million bytes are within the size limit for uploads, so the refusal must come from the
    // disk.
    EXPECT_EQ(client.Post("/zavvo/", client.UploadForm(ada, "png", std::string(3'000'000, 'x'))).status, 507);
    EXPECT_EQ(client.Project(kept)["name"], "Kept");
    // The saves that got 201 and the one kept from before are all there, and the refused save left
    // no game behind.
    EXPECT_EQ(client.Each("/url", "/zavvos?_exclude=app_data&user.href=" + ada.href).size(), games.size() + 1);
    EXPECT_THAT(logged, testing::Each(testing::HasSubstr("full")));
}

/// A connection to the server from `source`, one of the loopback addresses, that waits at most 5 seconds for an answer.
int ConnectFrom(const char* source, int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, 0, {}};
    inet_pton(AF_INET, source, &address.sin_addr);
    EXPECT_EQ(bind(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const timeval patience{5, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // The same variable now holds the server's address. The caller must close the returned
    // connection.
    address = {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return connection;
}

/// The status of the answer to a GET of the welcome page from `source`, or 0.
int StatusFrom(const char* source, int port) {
    const int connection = ConnectFrom(source, port);
    const std::string request = "GET / HTTP/1.1\r\nHost: school\r\nConnection: close\r\n\r\n";
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    // "HTTP/1.1 200" is exactly 12 characters, with the status in the three from index 9. A
    // shorter reply, or none within the five seconds, gives 0.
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

    // Measured once all slow connections stand, so both time limits below leave out the time to
    // open them.
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusFrom("127.0.0.2", server.Port()), 200) << "Another computer is served";
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(3));
    EXPECT_EQ(StatusFrom("127.0.0.1", server.Port()), 503) << "The crowded one is told to come back";

    // Held ones go once their heads are late; the server may answer them first.
    for (int second = 0; second < 16 && std::ranges::count(slow, -1) < std::ssize(slow); ++second) {
        for (int& connection : slow) {
            // Readable means that an answer came or that the server closed the connection. Either
            // way it counts as let go, is closed here and is marked with -1.
            pollfd watched{connection, POLLIN, 0};
            if (connection >= 0 && poll(&watched, 1, 0) == 1)
                connection = (close(connection), -1);
            else if (connection >= 0)
                send(connection, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_EQ(std::ranges::count(slow, -1), std::ssize(slow));
    // Each held connection got another line every second, so reaching this limit shows that such
    // lines do not extend the time allowed for a head.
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
    // Status 0 stands for no answer at all.
    EXPECT_EQ(clients[0].Get("/").status, 0);
    server.Start();
    // Starting the same object again must bring back the same port, because the client below asks
    // without connecting anew.
    EXPECT_EQ(server.BaseUrl(), baseUrl);
    EXPECT_EQ(clients[0].Get("/").status, 200);
}

TEST(ServerLifecycle, StartFailsOnATakenPortOrADamagedDatabase) {
    const TemporaryFolder folder;
    LocalServer first({.dataFolder = folder / "first"});
    first.Start();
    // The second server has a data folder of its own, which leaves the taken port as the reason to
    // fail.
    EXPECT_THROW(LocalServer({.dataFolder = folder / "second", .port = first.Port()}).Start(), std::runtime_error);

    std::ofstream(folder / "server.db") << std::string(5000, '?');
    EXPECT_THROW(LocalServer({.dataFolder = folder.Path()}).Start(), std::runtime_error);
    // The size shows that the failed start did not put a fresh database in place of the damaged
    // one.
    EXPECT_EQ(std::filesystem::file_size(folder / "server.db"), 5000u);
}

} // namespace
} // namespace zavvo::server
