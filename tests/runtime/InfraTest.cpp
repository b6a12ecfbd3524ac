/*
 * Pins down the lifetime and ordering rules of the runtime's shared helpers: singletons, the main
 * thread dispatcher, task chains, component pools and the stored device id. Most tests drive
 * frames by hand through Step(), so work due in a later frame stays pending until the test moves
 * on. Tearing down the scene or a node in the middle of a test shows what is dropped with it and
 * what survives.
 */
#include "platform/files/Settings.h"
#include "runtime/infra/ComponentPool.h"
#include "runtime/infra/Constants.h"
#include "runtime/infra/CoroutineExtensions.h"
#include "runtime/infra/Dispatcher.h"
#include "runtime/infra/Sequence.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <future>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace zavvo {
namespace {

class PerScene final : public LocalSingletonBehaviour<PerScene> {};
class Lasting final : public GlobalSingletonBehaviour<Lasting> {};

// The wait is taken by value and so lives in the coroutine, but frames is held by reference and
// must outlive the task.
Task NoteAfter(Wait wait, std::vector<int>& frames) {
    co_await wait;
    frames.push_back(static_cast<int>(Time::FrameCount()));
}

using Singletons = EngineTest;
using Dispatching = EngineTest;
using Chains = EngineTest;
using Pools = EngineTest;

} // namespace

TEST_F(Singletons, TheFirstWinsAndOnlyGlobalOnesOutliveTheScene) {
    const Handle<PerScene> local = PerScene::Instance();
    const Handle<Lasting> global = Lasting::Instance();
    EXPECT_EQ(local->GetNode().Name(), "PerScene");

    const Handle<PerScene> second = &Node::Create("second").AddComponent<PerScene>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(PerScene::Instance(), local);

    engine.DestroyScene();
    EXPECT_FALSE(PerScene::Inited());
    EXPECT_TRUE(PerScene::Instance());
    EXPECT_TRUE(global);
}

TEST_F(Singletons, ADestroyedGlobalOneComesBackOnlyThroughInit) {
    Lasting::I().GetNode().Destroy();
    EXPECT_EQ(Lasting::Instance(), nullptr);
    Lasting::Init();
    EXPECT_TRUE(Lasting::Instance());
}

TEST_F(Dispatching, RunsPostedActionsInOrderAndReleasesACallerWhoseActionFails) {
    LogCapture log;
    std::vector<int> order;
    // No dispatcher exists yet, so this action is dropped and 0 is missing from the expected
    // order.
    Dispatcher::InvokeAsync([&] { order.push_back(0); });
    Node::Create("Dispatcher").AddComponent<Dispatcher>();
    auto caller = std::async(std::launch::async, [&] {
        Dispatcher::InvokeAsync([&] { order.push_back(1); });
        Dispatcher::Invoke([] { throw std::runtime_error("broken"); });
        Dispatcher::Invoke([&] { order.push_back(Dispatcher::isMainThread() ? 2 : -2); });
    });
    // Invoke() blocks the worker until the main thread has run its action, so the main thread must
    // keep stepping here; a plain get() would wait forever.
    while (caller.wait_for(1ms) != std::future_status::ready)
        Step();
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Dispatching, ReleasesACallerWhenTheDispatcherDies) {
    Node& node = Node::Create("Dispatcher");
    node.AddComponent<Dispatcher>();
    bool ran = false;
    auto caller = std::async(std::launch::async, [&] { Dispatcher::Invoke([&] { ran = true; }); });
    EXPECT_EQ(caller.wait_for(50ms), std::future_status::timeout);
    node.Destroy();
    caller.get();

    Node::Create("Next").AddComponent<Dispatcher>();
    Step();
    EXPECT_FALSE(ran);
}

TEST_F(Chains, StartTasksAtOnceButFinishInOrder) {
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(-static_cast<int>(Time::FrameCount())); };
    const auto chain = Sequence::Do::WaitFor(0.2f).ThenRun(NoteAfter(Wait::Seconds(0.1f), frames)).ThenDo(note);
    CoroutineExtensions::RunCoroutine(NoteAfter(chain, frames));
    EXPECT_THROW(chain.Global(), std::logic_error);
    Step(10);
    chain.ThenDo(note);
    Step();
    // The 0.1 second wait starts together with the chain and ends in frame 3, before the chain's
    // own 0.2 seconds are over. The chain reaches its note in frame 7 (-7), and the coroutine
    // waiting for it goes on in that same frame (7). The note added to the finished chain leaves
    // no second entry.
    EXPECT_THAT(frames, ElementsAre(3, -7, 7));
}

TEST_F(Chains, OnlyGlobalOnesOutliveTheScene) {
    std::vector<std::string> finished;
    int updates = 0;
    const auto local = Sequence::Do::WaitFor(0.1f).ThenDo([&] { finished.push_back("local"); });
    Sequence::Do::Global().WaitFor(0.1f).ThenDo([&] { finished.push_back("global"); });
    Sequence::Do::OnUpdate([&] { ++updates; }).While([&] { return updates < 3; });
    engine.DestroyScene();
    Step(10);
    EXPECT_THAT(finished, ElementsAre("global"));
    EXPECT_FALSE(local.KeepWaiting());
    EXPECT_EQ(updates, 3);
}

TEST_F(Pools, AComponentFreedTwiceIsHandedOutOnce) {
    ComponentPool<Component> pool(&Node::Create("pool"), 0);
    Component& first = pool.Request();
    pool.Free(&first);
    pool.Free(&first);
    // If the second Free() had queued the component again, both requests would return it and two
    // owners would share it.
    EXPECT_EQ(&pool.Request(), &first);
    EXPECT_NE(&pool.Request(), &first);
}

TEST(DeviceId, StaysUntilItIsRemoved) {
    const std::string id = Constants::DeviceId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Constants::DeviceId(), id);
    Settings::Delete("DeviceID");
    EXPECT_NE(Constants::DeviceId(), id);
}

} // namespace zavvo
