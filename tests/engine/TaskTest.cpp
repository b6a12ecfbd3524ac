/*
 * Checks when coroutine tasks resume, what ends them and whether they ask for the full frame rate.
 * The small coroutines write frame numbers or counts into variables of the test, and the fixture's
 * host component starts them. A task runs up to its first wait inside StartTask, so a loop that
 * counts once a frame is already at 1 before the first step.
 */
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zavvo {
namespace {

Task NoteFrameAfter(Wait wait, int& frame) {
    co_await wait;
    frame = static_cast<int>(Time::FrameCount());
}

Task Await(Task inner, int& frame) {
    co_await std::move(inner);
    frame = static_cast<int>(Time::FrameCount());
}

// Calls each before counting, so an exception from it leaves the count at the rounds completed.
// The coroutine keeps the function by value but the count by reference, so the counter must
// outlive the task's last round.
Task CountFrames(
    int& count, std::function<void()> each = [] {}) {
    for (;;) {
        each();
        ++count;
        co_await Wait::NextFrame();
    }
}

Task WaitOver(Wait wait) {
    for (;;)
        co_await wait;
}

class Tasks : public EngineTest {
protected:
    Node& node = Node::Create("host");
    Component& host = node.AddComponent<Component>();
};

} // namespace

TEST_F(Tasks, EachWaitEndsInItsFrame) {
    // At thirty frames a second 0.6 seconds end in frame 18 and 0.1 seconds in frame 3. A wait of
    // zero seconds or on an empty handle still takes one frame.
    const std::pair<Wait, int> cases[] = {
        {Wait::NextFrame(), 1},    {Wait::EndOfFrame(), 1},
        {Wait::PhysicsStep(), 1},  {Wait::Seconds(0), 1},
        {Wait::Seconds(0.6f), 18}, {Wait::RealSeconds(0.1f), 3},
        {Wait(TaskHandle()), 1},   {Wait::Until([] { return Time::FrameCount() >= 5; }), 5},
    };
    int frames[std::size(cases)] = {};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        host.StartTask(NoteFrameAfter(cases[i].first, frames[i]));
    Step(20);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(frames[i], cases[i].second) << "case " << i;
}

TEST_F(Tasks, OneThatWorksFrameByFrameAsksForTheFullRateAndOneThatPollsOrWaitsOnTimeDoesNot) {
    const TaskHandle sleeper = host.StartTask(WaitOver(Wait::Seconds(5)));
    const std::pair<Wait, bool> cases[] = {
        {Wait::NextFrame(), true},   {Wait::EndOfFrame(), true},
        {Wait::PhysicsStep(), true}, {Wait::Until([] { return false; }), false},
        {Wait::Seconds(5), false},   {Wait::RealSeconds(5), false},
        {Wait(sleeper), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TaskHandle task = host.StartTask(WaitOver(cases[i].first));
        // Taking the request also clears it, so this call drops what earlier tasks left behind.
        // The sleeper runs all along and must not raise it by itself.
        Time::TakeFullRateAsked();
        Step(3);
        EXPECT_EQ(Time::TakeFullRateAsked(), cases[i].second) << "case " << i;
        task.Stop();
        Step();
        EXPECT_FALSE(Time::TakeFullRateAsked()) << "case " << i;
    }
}

TEST_F(Tasks, OnlyRealTimePassesAtTimeScaleZero) {
    Time::SetScale(0);
    int scaled = 0, step = 0, real = 0;
    host.StartTask(NoteFrameAfter(Wait::Seconds(0.1f), scaled));
    host.StartTask(NoteFrameAfter(Wait::PhysicsStep(), step));
    host.StartTask(NoteFrameAfter(Wait::RealSeconds(0.1f), real));
    Step(10);
    EXPECT_EQ(std::tuple(scaled, step, real), std::tuple(0, 0, 3));
}

TEST_F(Tasks, AnOuterTaskGoesOnAsSoonAsTheInnerEndsAndTakesItAlongWhenStopped) {
    int inner = 0, outer = 0, count = 0, never = 0;
    host.StartTask(Await(NoteFrameAfter(Wait::Seconds(0.1f), inner), outer));
    const TaskHandle endless = host.StartTask(Await(CountFrames(count), never));
    Step(4);
    endless.Stop();
    Step(4);
    // The outer task resumes in the same frame 3 as the inner one ends. The endless one counts
    // once at its start and once in each of four frames, and stopping the outer task stops the
    // inner count at 5.
    EXPECT_EQ(std::tuple(inner, outer, count, never), std::tuple(3, 3, 5, 0));
}

TEST_F(Tasks, ATaskMayDestroyItsOwnHost) {
    int count = 0;
    const TaskHandle task = host.StartTask(CountFrames(count, [&] {
        // True in the third round. The round still finishes and raises the count to 3, but the
        // task isn't resumed after its next wait.
        if (count == 2)
            node.Destroy();
    }));
    Step(5);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, DeactivationEndsTasksButNotDelayedCalls) {
    int count = 0;
    bool called = false;
    host.StartTask(CountFrames(count));
    host.CallLater(0.1f, [&] { called = true; });
    // Switching off and on again before any step is enough to end the task, whose count stays at 1
    // from its start, while the delayed call still comes after 0.1 seconds.
    node.SetActive(false);
    node.SetActive(true);
    Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(called);
}

TEST_F(Tasks, AnExceptionEndsOnlyItsTask) {
    LogCapture log;
    int failing = 0, healthy = 0;
    host.StartTask(CountFrames(failing, [&] {
        if (failing == 1)
            throw std::runtime_error("broken");
    }));
    host.StartTask(CountFrames(healthy));
    Step(3);
    EXPECT_EQ(std::tuple(failing, healthy), std::tuple(1, 4));
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace zavvo
