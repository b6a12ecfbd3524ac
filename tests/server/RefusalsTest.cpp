/*
 * Sends requests that the server must turn down, and checks the status, the error in the body and
 * that stored data stayed the same. The fixture takes a snapshot of the lists before each test and
 * compares it afterwards, so a test that changes data on purpose must take `before` again.
 * Ordinary attempts go through the fixture's client. Malformed ones and those that hold a
 * connection open use plain sockets, since a client library would not send them. Two tests fill
 * the budget HttpServer::BodyBytesAtOnce, one with request bodies and one with answers, and check
 * that it is given back.
 */
#include "ServerFixture.h"
#include "server/Crypto.h"
#include "server/http/HttpServer.h"

#include <fmt/format.h>
#include <poll.h>

namespace zavvo::server {
namespace {

/// Ada has one of everything; whatever a test tries must leave it all as it was.
class ServerRefusals : public ServerFixture {
protected:
    // `answer` is filled in while a list of attempts is being written out, and braces evaluate
    // from left to right. The requests have therefore all been sent, in the order listed, before
    // ExpectRefused looks at the first.
    struct Attempt {
        const char* what;
        Answer answer;
        int status;
    };

    // The members below are initialised with requests to the server, so the account, project and
    // asset exist by now. The score completes the set, and the snapshot has to come after it.
    void SetUp() override {
        Post("/scores", ada.Signs({{"zavvo", game}, {"value", "5"}}));
        before = Everything();
    }
    // Runs after the test body, so anything that a refused request changed in these five lists
    // shows up here.
    void TearDown() override { EXPECT_EQ(Everything(), before); }

    Json Everything() {
        return {Objects("/users"), Objects("/zavvos"), Objects("/assets"), Objects("/likes"), Objects("/scores")};
    }

    // Uses EXPECT rather than ASSERT, so one wrong answer does not hide those after it. Parsing
    // without exceptions turns a body that is not JSON into a value that contains no "error",
    // which is a failure and not a crash.
    static void ExpectRefused(const std::vector<Attempt>& attempts) {
        for (const auto& [what, answer, status] : attempts) {
            EXPECT_EQ(answer.status, status) << what << ": " << answer.body;
            EXPECT_TRUE(Json::parse(answer.body, nullptr, false).contains("error")) << what << ": " << answer.body;
        }
    }

    /// Sends bytes that no client library would, and reads all that comes back until the server closes.
    std::string Exchange(const std::string& bytes) {
        // The loop below ends when the server closes, so `bytes` must lead to that, through
        // "Connection: close" or a refusal that closes. Otherwise recv would wait on.
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(server->Port()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The server may refuse and close while bytes are still being sent. Without MSG_NOSIGNAL
        // that could end the whole test program with SIGPIPE.
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::string reply;
        char buffer[4096];
        for (ssize_t count; (count = recv(connection, buffer, sizeof buffer, 0)) > 0;)
            reply.append(buffer, count);
        close(connection);
        return reply;
    }

    /// The first reply to `bytes`.
    Answer Raw(const std::string& bytes) {
        const std::string reply = Exchange(bytes);
        if (reply.empty())
            return {};
        // "HTTP/1.1 " takes 9 characters, so the three digits of the status start at index 9. The
        // body follows the first blank line, whose marker is 4 bytes long.
        return {std::stoi(reply.substr(9, 3)), reply.substr(reply.find("\r\n\r\n") + 4)};
    }

    // Members are initialised in the order of declaration, and each request here needs the results
    // above it: the project needs the account, and the asset its token.
    const Account ada = SignUp("ada");
    const std::string game = Save(ada, "Ada's game");
    const std::string asset = Post("/assets", ada.Signs(AssetForm("Cat", "image", Upload(ada, "png", "cat")))).Url();
    Json before;
};

// merge moves over just the keys that `changes` lacks, so its own values win. A form with key
// "a.png" and a policy, changed by key "mine.png", ends up with "mine.png" and the old policy.
Form With(Form form, Form changes) {
    changes.merge(form);
    return changes;
}

TEST_F(ServerRefusals, Trespasses) {
    const Account eve = SignUp("eve");
    // Ada's address with eve's valid token. Such a request is known to come from someone else and
    // gets 403, while `nobody`, which has no token, gets 401.
    const Account eveAsAda{ada.href, eve.token};
    const Account nobody{ada.href, ""};
    const Form upload = UploadForm(ada, "png", "picture");
    // The policy is far from expiring and names the same key as the form that carries it, so
    // neither an expiry check nor a comparison of keys would refuse it.
    const std::string forgedPolicy = Crypto::ToBase64(R"({"expires":9999999999,"key":"mine.png"})");
    // Eve's account is new since SetUp, so the snapshot has to be taken again.
    before = Everything();

    ExpectRefused({
        {"overwrite another's project", Post(game, eve.SaveForm("Mine")), 403},
        {"archive another's project", Post("/" + game, eve.Signs({{"archived", "true"}})), 403},
        {"save in another's name", Post("/zavvos", eveAsAda.SaveForm("Rude")), 403},
        {"save without a token", Post("/zavvos", nobody.SaveForm("Rude")), 401},
        {"note an edit without a token", Post(game, {{"last_used_on", "android"}}), 401},
        {"swap the document", Post(game, With(ada.SaveForm("Game"), {{"app_data", "[]"}})), 400},
        {"edit another's asset", Post(asset, eve.Signs(AssetForm("Mine", "image", origin + "/zavvo/x.png"))), 403},
        {"remove another's asset", Post(asset, eve.Signs({{"state", "inactive"}})), 403},
        {"add to the shared library",
         Post("/assets", Account{std::string(LibraryAccountHref), eve.token}.Signs(AssetForm("X", "gif", origin))),
         403},
        {"point an asset at a local file", Post(asset, ada.Signs(AssetForm("X", "image", "file:///etc/passwd"))), 400},
        {"rename another", Post(ada.href, {{"handle", "silly"}, {"_access_token", eve.token}}), 403},
        {"delete another", Delete("/" + ada.href + "?_access_token=" + eve.token), 403},
        {"sign in as the library", Post("/meta/login", {{"handle", "zavvo"}, {"password", "zavvo"}}), 401},
        {"clear another's leaderboard", Post("/meta/clear_leaderboard", eve.Signs({{"zavvo", game}})), 403},
        {"score in another's name", Post("/scores", eveAsAda.Signs({{"zavvo", game}, {"value", "0"}})), 403},
        {"like in another's name", Post("/likes", eveAsAda.Signs({{"zavvo", game}})), 403},
        {"flag in another's name", Post("/flags", eveAsAda.Signs({{"zavvo", game}})), 403},
        {"play in another's name", Post("/plays", nobody.Signs({{"zavvo", game}})), 401},
        {"forge a policy", Post("/zavvo/", With(upload, {{"key", "mine.png"}, {"policy", forgedPolicy}})), 403},
        {"upload outside the bucket", Post("/zavvo/", With(upload, {{"key", "../server.db"}})), 403},
        {"ask for a policy without signing in", Get("/signed_policies?ext=png&count=1"), 401},
        {"ask for a key outside the bucket", Get("/signed_policies?ext=png/../../x.png", Bearer(ada.token)), 400},
        {"download from outside the bucket", Get("/zavvo/../server.db"), 404},
        {"the same, escaped", Get("/zavvo/..%2fserver.db"), 404},
        {"SQL in the order", Get("/zavvos?_sort=name;DROP+TABLE+users"), 400},
        {"SQL in a filter", Get("/zavvos?url+OR+1=1"), 400},
        {"SQL in an operation", Get("/zavvos?url$in)--=1"), 400},
        {"SQL in the limit", Get("/zavvos?_limit=1;DROP+TABLE+users"), 400},
        {"probe a hidden column", Get("/users?email$gte=a"), 400},
    });
    // The refused uploads must not have left a file behind either, which the snapshot of lists
    // would not show.
    EXPECT_EQ(Get("/zavvo/mine.png").status, 404);
    // Only the versions before this server's asked for a policy without a sign-in, and the log says so.
    const std::lock_guard lock(logging);
    // Exactly one line is expected, so a line logged for another of the attempts fails too. The
    // exchange also leaves the log empty.
    EXPECT_THAT(std::exchange(logged, {}), testing::ElementsAre(testing::HasSubstr("GET \"/signed_policies\"")));
}

TEST_F(ServerRefusals, MalformedAndOversizedRequests) {
    // Ends without the blank line, so that each attempt can add headers of its own. "Connection:
    // close" lets Exchange come to an end.
    const std::string post = "POST /zavvos HTTP/1.1\r\nConnection: close\r\n";
    // The huge length gets 413 although no body follows, so the header alone decides. A request
    // with neither length nor body counts as an empty form and fails for want of a sign-in. The
    // 33,000,000 characters are too many for a document, whereas 30,000,000 are accepted further
    // down. The bytes ed a0 80 and ff are not valid UTF-8.
    ExpectRefused({
        {"not HTTP", Raw("hello\r\n\r\n"), 400},
        {"an endless address", Get("/zavvos?url=" + std::string(9000, 'x')), 414},
        {"a length without a body", Raw(post + "Content-Length: 99999999999\r\n\r\n"), 413},
        {"a negative length", Raw(post + "Content-Length: -1\r\n\r\n"), 400},
        {"neither length nor body", Raw(post + "\r\n"), 401},
        {"a coding that HTTP does not know", Raw(post + "Transfer-Encoding: gzip\r\n\r\nbody"), 501},
        {"a broken form", Raw(post + "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 3\r\n\r\n--b"),
         400},
        {"a broken escape", Get("/zavvos?url=%f"), 400},
        {"a negative limit", Get("/zavvos?_limit=-1"), 400},
        {"a filter that is not text", Get("/zavvos?url$in=%ff"), 400},
        {"a name that is not text", Post(game, ada.SaveForm("\xed\xa0\x80", "[1]")), 400},
        {"an endless name", Post("/zavvos", ada.SaveForm(std::string(100'000, 'x'))), 413},
        {"an endless document", Post(game, ada.SaveForm("Game", std::string(33'000'000, 'x'))), 413},
        {"no document", Post(game, ada.SaveForm("Game", "")), 400},
        {"a payload that is not JSON", Post("/assets", With(ada.Signs(AssetForm("X", "gif", "")), {{"payload", "{"}})),
         400},
        {"an unknown address", Post("/nowhere"), 404},
    });
}

TEST_F(ServerRefusals, LargeBodiesAtOnceAreBoundedAndTheOthersToldToComeBack) {
    constexpr size_t Size = 31'000'000;
    const std::string head = fmt::format("POST /zavvos HTTP/1.1\r\nHost: school\r\nContent-Length: {}\r\n"
                                         "Content-Type: application/x-www-form-urlencoded\r\n\r\napp_data=",
                                         Size);
    // Each sends the beginning of a save and holds the rest back.
    std::vector<int> saves(HttpServer::BodyBytesAtOnce / Size + 3);
    for (int& connection : saves) {
        connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{AF_INET, htons(server->Port()), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    }
    // Sent while the budget is taken up by the held saves, so small requests must not depend on
    // it.
    EXPECT_EQ(Post("/meta/login", {{"handle", "ada"}, {"password", Password}}).status, 200) << "A small one passes";

    std::vector<std::string> answers;
    // One deadline serves all connections. Those that were let in stay silent, and a wait of two
    // seconds for each would add up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (const int connection : saves) {
        pollfd watched{connection, POLLIN, 0};
        // Rounds up, so a remaining fraction of a millisecond still waits. Below, a time already
        // past becomes 0, because poll takes a negative timeout as no limit at all.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        char reply[4096];
        const ssize_t size =
            poll(&watched, 1, std::max<int>(left.count(), 0)) == 1 ? recv(connection, reply, sizeof reply, 0) : 0;
        if (size > 0)
            answers.emplace_back(reply, size);
    }
    EXPECT_THAT(answers, testing::Each(testing::AllOf(testing::StartsWith("HTTP/1.1 503 "),
                                                      testing::HasSubstr("\r\nRetry-After: "))));
    // A held connection has sent nothing by the deadline and adds no answer, so what is left are
    // the three beyond the budget.
    EXPECT_EQ(answers.size(), 3u);

    for (const int connection : saves)
        close(connection);
    // Read to its end, this one is found to go nowhere.
    Answer large;
    // The server may need a moment to notice the closed connections, and answers 503 until then.
    // The loop allows 50 attempts with a tenth of a second after each.
    for (int attempt = 0; attempt < 50 && large.status != 404; ++attempt, usleep(100'000))
        large = Post("/nowhere", {{"file", std::string(Size, 'x')}});
    EXPECT_EQ(large.status, 404) << "The bodies of connections that ended count no longer";
}

TEST_F(ServerRefusals, LargeAnswersHoldTheirShareUntilTheyAreTaken) {
    constexpr size_t Size = 30'000'000;
    const std::string document = R"({"text":")" + std::string(Size, 'x') + R"("})";
    const Answer saved = Post(game, ada.SaveForm("Ada's game", document));
    ASSERT_EQ(saved.status, 200);
    EXPECT_FALSE(saved.Parsed().contains("app_data")) << "The client has the document it sent";
    // The save replaced the document, so the snapshot from SetUp no longer holds.
    before = Everything();

    // Clients that ask for the game and then take nothing of it, each with a small window.
    const std::string request = "GET /zavvos?url$in=" + game + " HTTP/1.1\r\nHost: school\r\n\r\n";
    // As many as fit the budget and three more, by the same sum as for the saves above.
    std::vector<int> readers(HttpServer::BodyBytesAtOnce / Size + 3);
    for (int& connection : readers) {
        connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int window = 64 * 1024;
        // Set before connect, since the window is agreed on when the connection opens. A small one
        // keeps the kernel from taking in much of the answer, which leaves the rest with the
        // server.
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        const sockaddr_in address{AF_INET, htons(server->Port()), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    }
    const auto begun = std::chrono::steady_clock::now();
    std::vector<std::string> heads;
    for (const int connection : readers) {
        pollfd watched{connection, POLLIN, 0};
        // Room for exactly "HTTP/1.1 503", which is 12 characters. MSG_WAITALL fills it or fails,
        // and the rest of the answer stays unread on purpose.
        char head[12] = {};
        if (poll(&watched, 1, 20'000) == 1 && recv(connection, head, sizeof head, MSG_WAITALL) == sizeof head)
            heads.emplace_back(head, sizeof head);
    }
    EXPECT_EQ(heads.size(), readers.size());
    EXPECT_EQ(std::ranges::count(heads, "HTTP/1.1 503"), 3) << "Answers beyond the budget wait";
    EXPECT_EQ(Get("/zavvos?url$in=" + game).status, 503);

    // A reader that takes nothing for long is let go, and its answer's share with it.
    Answer again;
    // The readers are still open here and are closed after the checks, so the share can come free
    // only if the server itself drops them.
    while (again.status != 200 && std::chrono::steady_clock::now() - begun < std::chrono::seconds(120))
        again = Get("/zavvos?url$in=" + game);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.Parsed()["objects"][0]["app_data"], document);
    for (const int connection : readers)
        close(connection);
}

// A front proxy and this server must agree where a request ends, or what one of them takes for a body the other takes
// for a request of its own.
TEST_F(ServerRefusals, ARequestOfTwoLengthsIsRefusedAndItsConnectionClosed) {
    const std::string head = "POST /zavvos HTTP/1.1\r\nHost: school\r\n";
    const std::string smuggled = "GET /users HTTP/1.1\r\nHost: school\r\n\r\n";
    // Asks for the connection to be closed, so Exchange returns even if the server accepts what
    // comes before. The test then fails instead of hanging.
    const std::string last = "GET /zavvos HTTP/1.1\r\nHost: school\r\nConnection: close\r\n\r\n";
    // In each case one reading ends the request before `smuggled` and the other takes it in as the
    // body. Length 0 stops ahead of it, while 40 covers its 37 bytes. Length 5 covers just the
    // closing chunk "0\r\n\r\n".
    const struct {
        const char* framing;
        std::string body;
    } ambiguous[] = {
        {"Content-Length: 0\r\nContent-Length: 40\r\n", smuggled},
        {"Content-Length: 40\r\nContent-Length: 0\r\n", smuggled},
        {"Content-Length: 40, 0\r\n", smuggled},
        {"Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n" + smuggled},
        {"Transfer-Encoding: chunked\r\nContent-Length: 45\r\n", "0\r\n\r\n" + smuggled},
    };
    for (const auto& [framing, body] : ambiguous) {
        const std::string replies = Exchange(head + framing + "\r\n" + body + last);
        EXPECT_THAT(replies, testing::StartsWith("HTTP/1.1 400 ")) << framing;
        EXPECT_THAT(replies, testing::HasSubstr("\r\nConnection: close\r\n")) << framing;
        // The search starts at 1 to pass over the first status line. A second one would mean that
        // `smuggled` or `last` had been answered too.
        EXPECT_EQ(replies.find("HTTP/1.1", 1), std::string::npos) << framing << replies;
    }

    // The same length twice says nothing else, and HTTP lets it through.
    const std::string form = "_access_token=" + ada.token;
    const std::string length = "Content-Length: " + std::to_string(form.size()) + "\r\n";
    // The field to change is in the address and the token in the body, so the token is found only
    // if the body is read at its stated length.
    const std::string archive = "POST " + game + "?archived=true HTTP/1.1\r\nHost: school\r\n";
    EXPECT_THAT(Exchange(archive + "Content-Type: application/x-www-form-urlencoded\r\n" + length + length + "\r\n" +
                         form + last),
                testing::StartsWith("HTTP/1.1 200 "));
    // The project is archived now and gone from the lists, so TearDown needs a new snapshot.
    before = Everything();
}

} // namespace
} // namespace zavvo::server
