/*
 * Drives the HTTP client against a real server on this machine, whose answers are steered by the
 * path and query of each request. The server runs on threads of its own and records what arrives,
 * while callbacks are delivered as the test pumps the application. Checks therefore send, pump
 * until the client is no longer busy, and then compare the record with the answer.
 */
#include "platform/net/HttpClient.h"
#include "platform/Application.h"
#include "support/LogCapture.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

namespace zavvo {
namespace {

using State = HttpRequest::State;
using testing::HasSubstr;
using testing::Not;

class Http : public testing::Test {
protected:
    Http() {
        // Answers any path without a handler of its own, with the status that the query asks for
        // or else 200.
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            received = request;
            targets.push_back(request.target);
            response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
            response.set_content("answer", "text/plain");
        };
        // Blocks a server thread until the fixture is torn down, so only an abort or a timeout can
        // end such a request earlier.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response&) {
            hanging = true;
            released.wait(false);
        });
        server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            // Promises 100 bytes, writes 4 and reports failure, which ends the connection short of
            // the announced length.
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                return sink.write("half", 4) && false;
            });
        });
        // Busy for the first `busy` requests, and then not.
        server.Post("/busy", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            received = request;
            // With busy=2 the first and second requests get 503 and the third gets the answer.
            // Tests set the counter back to 0 before each new case.
            if (++busyAnswers <= std::stoi(request.get_param_value("busy"))) {
                response.status = 503;
                response.set_header("Retry-After", request.get_param_value("after"));
            }
            response.set_content(response.status == 503 ? "busy" : "answer", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        // The server takes the first pattern that matches, so these must be registered after the
        // special paths. A connection serves one request and is then closed.
        server.Get(".*", record).Post(".*", record).Delete(".*", record).set_keep_alive_max_count(1);
        // The system picks a free port, which is known before the server's thread starts.
        root = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        Application::PumpUntil([this] { return server.is_running(); });
    }

    ~Http() override {
        // The hanging handler must be let go first, or the server could not finish and joining its
        // thread would never end.
        released = true;
        released.notify_all();
        HttpClient::Reset();
        // The limit belongs to the client and not to the fixture, so it would carry over into the
        // next test.
        HttpClient::LimitRequestsAtOnce(0);
        server.stop();
    }

    HttpRequestPtr Request(const std::string& path, HttpMethod method = HttpMethod::Get) {
        const auto callback = [this](HttpRequest&, const HttpResponse* answer) {
            ++completions;
            // No answer arrives as a null pointer and empties `response`, so one left from an
            // earlier exchange can't be mistaken for this one's.
            response = answer ? std::optional(*answer) : std::nullopt;
        };
        return std::make_shared<HttpRequest>(HttpRequest{root + path, callback, method});
    }

    State Exchange(const HttpRequestPtr& request) {
        completions = 0;
        HttpClient::Send(request);
        // The callback must not run inside `Send`; it comes with the pumping below, exactly once.
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(Application::PumpUntil([] { return !HttpClient::IsBusy(); }));
        EXPECT_EQ(completions, 1);
        // The server's thread wrote `received` under this mutex. Taking it once here lets the test
        // read that record afterwards without a lock.
        const std::lock_guard lock(mutex);
        return request->state;
    }

    std::mutex mutex;
    httplib::Request received;
    std::vector<std::string> targets;
    // Shared between the test and the server's threads; both start out false.
    std::atomic<bool> hanging, released;
    int busyAnswers = 0;
    std::optional<HttpResponse> response;
    int completions = 0;
    std::string root;
    httplib::Server server;
    // Declared last and so destroyed first: the thread is joined while the server and the record
    // it uses still exist.
    std::jthread thread;
};

} // namespace

TEST_F(Http, SendsTheAddressAsBuilt) {
    // Compared with the raw target, so escapes such as %2B, a bare plus and the brackets must
    // arrive neither decoded nor encoded again.
    const std::string path = "likes?&url$in=/a/1,/a/2,&_sort=%2Bvalue&agent=Z%2F1+(x)&tag=app:x&p=%26%25%23%20";
    Exchange(Request(path, HttpMethod::Delete));
    EXPECT_EQ(received.method, "DELETE");
    EXPECT_EQ(received.target, "/" + path);
}

TEST_F(Http, AFormTurnsMultipartWithALongValueOrAFile) {
    const HttpRequestPtr request = Request("form", HttpMethod::Post);
    EXPECT_EQ(Exchange(request), State::Finished);

    request->AddField("name", "1+1 & я");
    // A value of 256 bytes still goes URL-encoded, with a space as a plus and a plus as %2b. One
    // more byte below turns the form multipart, where the name arrives unescaped.
    request->AddField("text", std::string(256, 'x'));
    Exchange(request);
    EXPECT_EQ(received.body, "name=1%2b1+%26+%d1%8f&text=" + std::string(256, 'x'));

    request->fields[1].value += 'x';
    Exchange(request);
    EXPECT_EQ(received.get_file_value("name").content, "1+1 & я");

    // A line break with two dashes looks like the start of a multipart boundary, and the zero byte
    // would cut a C string short. The megabyte after them makes the upload a long one.
    const std::string bytes = std::string("\r\n--\0\xFF", 6) + std::string(1 << 20, 'b');
    std::vector<double> progress;
    request->fields.clear();
    request->AddFile("file", bytes);
    request->onUploadProgress = [&](double sent, double total) { progress.push_back(sent / total); };
    Exchange(request);
    EXPECT_TRUE(received.get_file_value("file").content == bytes);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(Http, DeliversTheBodyOfAnErrorStatus) {
    // The 503 here carries no Retry-After header, so it is delivered at once and not waited out.
    for (const int status : {201, 400, 401, 403, 404, 409, 429, 500, 503}) {
        ASSERT_EQ(Exchange(Request(fmt::format("x?status={}", status), HttpMethod::Post)), State::Finished) << status;
        EXPECT_EQ(response->status, status);
        EXPECT_EQ(response->body, "answer") << status;
    }
}

TEST_F(Http, ABusyServerIsWaitedOutWithinTheTimeout) {
    // Two busy answers with no delay make three requests. A wait of 3 seconds doesn't fit a
    // timeout of 2, one of 11 is not waited for even within 60, and "soon" is no number; in these
    // cases the 503 itself is delivered after one request.
    const struct {
        const char* query;
        std::chrono::milliseconds timeout;
        int status;
        int sent;
    } cases[] = {
        {"busy=2&after=0", std::chrono::seconds(60), 200, 3},    {"busy=1&after=1", std::chrono::seconds(60), 200, 2},
        {"busy=1&after=3", std::chrono::seconds(2), 503, 1},     {"busy=1&after=11", std::chrono::seconds(60), 503, 1},
        {"busy=1&after=soon", std::chrono::seconds(60), 503, 1},
    };
    for (const auto& [query, timeout, status, sent] : cases) {
        busyAnswers = 0;
        const HttpRequestPtr request = Request(fmt::format("busy?{}", query), HttpMethod::Post);
        request->AddField("name", "ada");
        request->timeout = timeout;
        ASSERT_EQ(Exchange(request), State::Finished) << query;
        EXPECT_EQ(response->status, status) << query;
        const std::lock_guard lock(mutex);
        EXPECT_EQ(busyAnswers, sent) << query;
        // The last request must carry the form again, even when it is a repeat.
        EXPECT_EQ(received.get_param_value("name"), "ada") << query;
    }

    busyAnswers = 0;
    const HttpRequestPtr aborted = Request("busy?busy=1&after=5", HttpMethod::Post);
    HttpClient::Send(aborted);
    ASSERT_TRUE(Application::PumpUntil([&] {
        const std::lock_guard lock(mutex);
        return busyAnswers == 1;
    }));
    // Gives the 503 time to reach the client, so that the abort falls into the 5 seconds of
    // waiting and not into an exchange.
    Application::PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    HttpClient::Abort(*aborted);
    ASSERT_TRUE(Application::PumpUntil([] { return !HttpClient::IsBusy(); }));
    EXPECT_EQ(aborted->state, State::Aborted);
}

TEST_F(Http, TellsATimeOutFromAnAbort) {
    const HttpRequestPtr request = Request("hang");
    HttpClient::Send(request);
    ASSERT_TRUE(Application::PumpUntil([&] { return hanging.load(); }));
    HttpClient::Abort(*request);
    // A second abort must do no harm: there is still one callback, and it comes only with the
    // pumping.
    HttpClient::Abort(*request);
    EXPECT_EQ(completions, 0);
    Application::PumpUntil([] { return !HttpClient::IsBusy(); });
    EXPECT_EQ(request->state, State::Aborted);
    EXPECT_EQ(completions, 1);

    // The same request is sent again; its handler still hangs, so only the 20 ms can end it.
    request->timeout = std::chrono::milliseconds(20);
    EXPECT_EQ(Exchange(request), State::TimedOut);
    EXPECT_FALSE(response);
}

TEST_F(Http, ALimitKeepsRequestsWaitingTheirTurnInTheOrderSentOrTheOrderChosen) {
    // The newest of those that wait, in place of the oldest.
    const auto newest = [](std::size_t waiting) { return waiting - 1; };
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        // One request at a time, with an empty function for the order of sending. The chooser gets
        // the number of those waiting and returns an index, where 0 is the oldest.
        HttpClient::LimitRequestsAtOnce(1, chosen ? newest : std::function<std::size_t(std::size_t)>());
        hanging = false;
        {
            const std::lock_guard lock(mutex);
            targets.clear();
        }
        const HttpRequestPtr first = Request("hang");
        HttpClient::Send(first);
        std::vector<HttpRequestPtr> next;
        for (int index = 0; index < 8; ++index) {
            next.push_back(Request(fmt::format("x?n={}", index)));
            HttpClient::Send(next.back());
        }
        ASSERT_TRUE(Application::PumpUntil([&] { return hanging.load(); }));
        // Time enough for a request that broke the limit to show up. The hanging one has its own
        // handler and is not in `targets`.
        Application::PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        {
            const std::lock_guard lock(mutex);
            EXPECT_THAT(targets, testing::IsEmpty());
        }
        // One that waits its turn can be ended too, and is never sent.
        HttpClient::Abort(*next[3]);
        // Ending the first frees the only place, and the others follow one by one.
        HttpClient::Abort(*first);
        ASSERT_TRUE(Application::PumpUntil([] { return !HttpClient::IsBusy(); }));
        EXPECT_EQ(next[3]->state, State::Aborted);
        const std::lock_guard lock(mutex);
        // Request 3 is missing in both orders. Choosing the newest each time sends 7 first and 0
        // last, since all of them were waiting before the place became free.
        if (chosen)
            EXPECT_THAT(targets,
                        testing::ElementsAre("/x?n=7", "/x?n=6", "/x?n=5", "/x?n=4", "/x?n=2", "/x?n=1", "/x?n=0"));
        else
            EXPECT_THAT(targets,
                        testing::ElementsAre("/x?n=0", "/x?n=1", "/x?n=2", "/x?n=4", "/x?n=5", "/x?n=6", "/x?n=7"));
    }
}

TEST_F(Http, GivesNoResponseForCutOrOversizedAnswersAndOtherSchemes) {
    // A redirect to a path on the same server is followed, in contrast to the one to a file below.
    EXPECT_EQ(Exchange(Request("moved?to=/elsewhere")), State::Finished);
    EXPECT_EQ(received.path, "/elsewhere");

    const HttpRequestPtr request = Request("x");
    // The usual answer, "answer", has 6 bytes, one more than allowed.
    request->maxResponseBytes = 5;
    // In turn: too long, cut short, redirected to a file, a file itself, a port where nothing
    // should listen, no host, and no address at all. Each must end as an error whose text leaves
    // out the query.
    for (const std::string& url : {root + "x?secret", root + "cut?secret", root + "moved?to=file:///etc/passwd&secret",
                                   std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/?secret"),
                                   std::string("http://"), std::string()}) {
        request->url = url;
        EXPECT_EQ(Exchange(request), State::Error) << url;
        EXPECT_FALSE(response);
        EXPECT_THAT(request->error, Not(HasSubstr("secret")));
    }
}

TEST_F(Http, LogsWhatACallbackThrowsWithoutTheQuery) {
    LogCapture log;
    // The exception must not escape from the pumping; it ends up as a single logged error.
    HttpClient::Get(root + "x?password=secret", [](auto&, auto*) { throw std::runtime_error("oops"); });
    Application::PumpUntil([] { return !HttpClient::IsBusy(); });
    EXPECT_THAT(log.errors, testing::ElementsAre(AllOf(HasSubstr("oops"), Not(HasSubstr("secret")))));
}

} // namespace zavvo
