/*
 * Checks which refused scores stay in the RequestQueue: a 403 with a plain text body keeps the
 * request for another try, and a 403 with a JSON error drops it.
 */
#include "services/ContentServices.h"
#include "runtime/ports/ScorePort.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "support/EngineTest.h"
#include "support/server/TestServer.h"

namespace zavvo {

using Scores = EngineTest;

TEST_F(Scores, AreResentAfterAFailureButNotAfterARefusal) {
    TestServer server;
    ContentServices::Start();
    server.SignIn();
    // Signed in but with no current project, the port does not accept scores yet.
    EXPECT_FALSE(ScorePort::Get().CanSendScore());
    UserData::I().CurrentZavvo = ApiDataZavvo::Create(ApiDataZavvoHeader("Game", "/zavvos/g1"));

    int answers = 0;
    for (const auto& [body, resent] : {std::pair("try later", true), {R"({"error": "prohibited"})", false}}) {
        server.network.Answer("POST", 403, body);
        ScorePort::Get().SendScore(12, [&] { ++answers; });
        server.Settle();
        EXPECT_EQ(RequestQueue::I().IsHasRequests(), resent) << body;
        // Otherwise the request kept in the first round would still be queued in the second.
        RequestQueue::I().RemoveAll();
    }
    EXPECT_EQ(answers, 2);
}

} // namespace zavvo
