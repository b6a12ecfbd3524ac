/*
 * Checks when ConnectionProxy reports the connection as lost or restored, by stopping the test
 * server or faking its replies and then stepping the engine from probe to probe. The proxy is a
 * singleton; the fixture subscribes to it, starts it and lets the first probe finish before a test
 * begins.
 */
#include "services/api/ConnectionProxy.h"
#include "support/EngineTest.h"
#include "support/server/TestServer.h"

namespace zavvo {
namespace {

using testing::ElementsAre;

class Connection : public EngineTest {
protected:
    Connection() {
        // Subscribed before Init, so that no event of the first probe is missed.
        proxy.ConnectionLost.Subscribe([this] { events.push_back("lost"); });
        proxy.ConnectionRestore.Subscribe([this] { events.push_back("restored"); });
        proxy.Init(5, 2);
        server.Settle();
    }

    void NextProbe() {
        // Thirty steps for each unit of the interval of 5 given to Init, enough for one more
        // probe.
        Step(5 * 30);
        server.Settle();
    }

    TestServer server;
    ConnectionProxy& proxy = ConnectionProxy::I();
    std::vector<std::string> events;
};

} // namespace

TEST_F(Connection, IsLostAtTheSecondFailedProbeAndRestoredAtTheFirstSuccess) {
    server.process.Stop();
    NextProbe();
    EXPECT_TRUE(proxy.Connected());
    NextProbe();
    EXPECT_FALSE(proxy.Connected());
    // A third failure must not report the loss again.
    NextProbe();
    EXPECT_THAT(events, ElementsAre("lost"));

    server.process.Start();
    NextProbe();
    EXPECT_TRUE(proxy.Connected());
    NextProbe();
    EXPECT_THAT(events, ElementsAre("lost", "restored"));
}

TEST_F(Connection, ASuccessBetweenFailuresStartsTheCountAgain) {
    for (const int status : {500, 200, 500}) {
        server.network.Answer("", status);
        NextProbe();
    }
    EXPECT_THAT(events, ElementsAre());
    // The last 500 still applies, so this is the second failure in a row.
    NextProbe();
    EXPECT_THAT(events, ElementsAre("lost"));
}

TEST_F(Connection, ProbingResumesWhenThePauseIsCleared) {
    proxy.pause = true;
    NextProbe();
    NextProbe();
    // The one request is the fixture's first probe.
    EXPECT_EQ(server.network.Requests().size(), 1);

    proxy.pause = false;
    // One step is enough, because the interval ran out during the pause.
    Step();
    server.Settle();
    EXPECT_EQ(server.network.Requests().size(), 2);
}

TEST_F(Connection, ReturningToTheForegroundReloadsASignedInUser) {
    engine.NotifyFocus(true);
    server.SignIn();
    engine.NotifyFocus(false);
    engine.NotifyPause(true);
    server.Settle();
    EXPECT_EQ(server.network.Requests("/users?").size(), 1);

    // Both notices of the return lead to reloads, which takes the count from 1 to 3.
    engine.NotifyPause(false);
    engine.NotifyFocus(true);
    server.Settle();
    EXPECT_EQ(server.network.Requests("/users?").size(), 3);
}

} // namespace zavvo
