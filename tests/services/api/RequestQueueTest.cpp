/*
 * Runs the request queue against a test server and checks which answers keep a request queued. Add
 * gives the request a callback that notes the status, then runs an extra step from inside the
 * callback. SendAndSettle sends and waits for the answers, so the noted statuses show how often a
 * request was tried.
 */
#include "services/api/RequestQueue.h"
#include "services/api/ApiRequest.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/server/TestServer.h"

namespace zavvo {
namespace {

using testing::ElementsAre;

class Queue : public EngineTest {
protected:
    void Add(
        bool forceResend, std::function<void()> then = [] {}) {
        const auto callback = [this, then](HttpRequest&, const HttpResponse* response) {
            // A null response means that no answer came, and is noted as 0.
            statuses.push_back(response ? response->status : 0);
            then();
        };
        queue.AddRequest(ApiRequest::DiscoveryTabs(callback, "secret", 1), forceResend);
    }

    void SendAndSettle() {
        queue.Send();
        server.Settle();
    }

    TestServer server;
    RequestQueue& queue = RequestQueue::I();
    std::vector<int> statuses;
};

} // namespace

TEST_F(Queue, AForcedRequestWaitsAgainUntilItGets200Or201) {
    // The callback's own Send must not make a loop of it.
    Add(true, [this] { queue.Send(); });
    server.network.Drop();
    SendAndSettle();
    for (const int status : {500, 204, 304, 201}) {
        // True at the top of a round only if the answer before it, such as 204, left the request
        // queued.
        EXPECT_TRUE(queue.IsHasRequests());
        server.network.Answer("", status, "");
        SendAndSettle();
    }
    EXPECT_THAT(statuses, ElementsAre(0, 500, 204, 304, 201));
    EXPECT_FALSE(queue.IsHasRequests());
    EXPECT_TRUE(queue.RequestsInProcessing().empty());
}

TEST_F(Queue, AnUnforcedRequestIsTriedOnce) {
    server.network.Answer("", 503);
    Add(false);
    SendAndSettle();
    SendAndSettle();
    EXPECT_THAT(statuses, ElementsAre(503));
}

TEST_F(Queue, RemoveAllSilencesRequestsUnderWayEvenFromACallback) {
    server.network.Answer("", 500);
    Add(true, [this] { queue.RemoveAll(); });
    Add(true, [this] { queue.RemoveAll(); });
    queue.Send();
    // Both are under way before either is answered, so the single 500 noted below shows that the
    // second callback was silenced.
    EXPECT_EQ(queue.RequestsInProcessing().size(), 2);
    server.Settle();
    EXPECT_THAT(statuses, ElementsAre(500));
    EXPECT_FALSE(queue.IsHasRequests());
}

TEST_F(Queue, ACallbackThatThrowsIsLoggedAndItsEntrySettled) {
    LogCapture log;
    server.network.Answer("", 500);
    Add(true, [] { throw std::runtime_error("oops"); });
    SendAndSettle();
    // Add passes "secret" as the token, which must not reach the log with the error.
    EXPECT_THAT(log.errors, ElementsAre(AllOf(testing::HasSubstr("oops"), Not(testing::HasSubstr("secret")))));
    EXPECT_TRUE(queue.RequestsInProcessing().empty());
    EXPECT_TRUE(queue.IsHasRequests());
}

} // namespace zavvo
