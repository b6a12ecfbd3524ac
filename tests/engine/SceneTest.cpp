/*
 * Checks what nodes, components, poses, scene loading and events do as frames are stepped. Probes
 * write their hook calls into a shared trace, so the order of calls can be compared as plain text.
 * A test builds a small tree, advances it with Step, which makes thirty frames a second by
 * default, and then looks at the trace, the tree or the poses. The probe's two function members
 * let a test change the tree in the middle of a frame or of a destruction.
 */
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using testing::ElementsAre;

namespace zavvo {
namespace {

using Trace = std::vector<std::string>;

/// Notes its hooks, and runs `onFrame` each frame.
class Probe final : public Component {
public:
    Probe(Trace& trace, std::string name, FrameOrder order = FrameOrder::Behaviours)
        : trace(trace), name(std::move(name)), order(order) {}

    std::function<void()> onFrame;
    std::function<void()> onDestroy;

private:
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame)
            onFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy)
            onDestroy();
    }
    FrameOrder Order() const override { return order; }
    void Note(std::string_view hook) { trace.push_back(name + " " + std::string(hook)); }

    Trace& trace;
    std::string name;
    FrameOrder order;
};

struct Traced {
    Trace trace;
};
// Traced comes first among the bases, so it is built before EngineTest and destroyed after it.
// Probes hold only a reference to the trace, and hooks that run during teardown still find it
// alive.
class Scene : protected Traced, public EngineTest {};

} // namespace

TEST_F(Scene, RunsHooksInFrameOrder) {
    // The component with the later order is created first: start follows creation, while step,
    // frame and late follow the FrameOrder.
    Node::Create("a").AddComponent<Probe>(trace, "events", FrameOrder::Events);
    Node::Create("b").AddComponent<Probe>(trace, "input", FrameOrder::Input);
    Step();
    EXPECT_THAT(trace, ElementsAre("events start", "input start", "input step", "events step", "input frame",
                                   "events frame", "input late", "events late"));
}

TEST_F(Scene, StepsPhysicsFiftyTimesAScaledSecondAndCapsSlowFrames) {
    Node::Create("a").AddComponent<Probe>(trace, "a");
    Step(30);
    EXPECT_EQ(std::ranges::count(trace, "a step"), 50);
    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(std::ranges::count(trace, "a step"), 50);
    EXPECT_EQ(std::ranges::count(trace, "a frame"), 60);
    Time::SetScale(1);
    // One very long frame adds only 16 steps, 0.32 seconds of physics at fifty steps a second, so
    // a stall can't pile up work.
    Step(1, 10);
    EXPECT_EQ(std::ranges::count(trace, "a step"), 66);
}

TEST_F(Scene, ANodeMayBeDestroyedFromItsOwnCallback) {
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &parent);
    Node& saved = Node::Create("saved", &parent);
    Probe& probe = child.AddComponent<Probe>(trace, "child");
    const Handle<Probe> handle = &probe;
    // Runs while the parent's destruction is under way; moving saved out to the root at that
    // moment is what keeps it alive.
    probe.onDestroy = [&] { saved.SetParent(nullptr); };
    probe.onFrame = [&] {
        parent.Destroy();
        // The handle is empty at once, but the probe and its node can still be read for the rest
        // of the callback.
        EXPECT_FALSE(handle);
        EXPECT_EQ(probe.GetNode().Name(), "child");
        // A node created under a destroyed one must go with it, which is why saved is the only
        // root left.
        Node::Create("orphan", &child);
    };
    Step(2);
    EXPECT_THAT(trace, ElementsAre("child start", "child step", "child frame", "child disable", "child destroy"));
    EXPECT_THAT(Node::Roots(), ElementsAre(&saved));

    Node::Create("takes the slot").AddComponent<Probe>(trace, "other");
    EXPECT_FALSE(handle);
}

TEST_F(Scene, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // Using an empty handle fails inside the hook; the failure must be logged once and must not
    // keep b from its frame.
    Node::Create("a").AddComponent<Probe>(trace, "a").onFrame = [] { Handle<Node>()->Destroy(); };
    Node::Create("b").AddComponent<Probe>(trace, "b");
    Step();
    EXPECT_THAT(trace, testing::Contains("b frame"));
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("Probe failed")));
}

TEST_F(Scene, PosesComposeAndSurviveReparenting) {
    Node& root = Node::Create("Root");
    root.SetLocalScale({10, 10, 1});
    Node& arm = Node::Create("arm", &root);
    arm.SetLocalScale({2, 2, 0});
    Node& hand = Node::Create("hand", &arm);
    hand.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(hand.Position(), Vec3(20, 0, 0));

    const auto version = hand.PoseVersion();
    arm.SetAngle(-270);
    // An angle of -270 is the same as 90, so the arm's own y axis points to world -x. Ten world
    // units along it are one local unit under the root's scale of 10, hence (-1, 0, 0).
    arm.Translate({0, 10});
    EXPECT_NE(hand.PoseVersion(), version);
    EXPECT_EQ(arm.LocalPosition(), Vec3(-1, 0, 0));
    EXPECT_EQ(hand.Position(), Vec3(-10, 20, 0));

    // The world pose is kept: (-10, 20) divided by the root's scale of 10 gives (-1, 2).
    hand.SetParent(&root);
    EXPECT_EQ(hand.LocalPosition(), Vec3(-1, 2, 0));
    EXPECT_EQ(hand.LocalAngle(), 90);
    EXPECT_EQ(hand.LocalScale().x, 2);

    // This would close a loop, since hand is already below root, so root must stay without a
    // parent.
    root.SetParent(&hand);
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST_F(Scene, RewritingAPoseNeverDriftsIt) {
    Node& parent = Node::Create("parent");
    parent.SetLocalScale({3.3f, 0.7f, 1});
    parent.SetLocalAngle(17.3f);
    Node& node = Node::Create("node", &parent);
    node.SetLocalPosition({0.1f, 0.7f, 0.3f});
    node.SetLocalAngle(0.1f);
    // A trip through world space and back can round differently under a turned, unevenly scaled
    // parent. Writing back what was just read must therefore leave the local values exactly as
    // they were; the comparison has no tolerance.
    node.SetPosition(node.Position());
    node.SetAngle(node.Angle());
    node.SetLocalPosition({NAN, 0, 0});
    EXPECT_EQ(node.LocalPosition(), Vec3(0.1f, 0.7f, 0.3f));
    EXPECT_EQ(node.LocalAngle(), 0.1f);
}

TEST_F(Scene, LoadsAtTheEndOfTheFrameAndSparesKeptNodes) {
    Scenes::I().Register("First", [] { Node::Create("kept").KeepAcrossScenes(), Node::Create("first"); });
    Scenes::I().Register("Second", [] { Node::Create("second"); });
    Scenes::I().LoadNow("First");
    // Unlike LoadNow, Load waits for the end of the frame, so first can still be found until the
    // step.
    Scenes::I().Load("Second");
    EXPECT_TRUE(Node::Find("first"));
    Step();
    EXPECT_FALSE(Node::Find("first"));
    EXPECT_TRUE(Node::Find("kept") && Node::Find("second"));
    EXPECT_EQ(Scenes::I().ActiveIndex(), 1);
}

TEST_F(Scene, EventsTolerateChangesDuringDispatch) {
    auto event = std::make_unique<Event<int>>();
    Node& owner = Node::Create("owner");
    Event<int>::Subscription second = 0;
    // The handler captures second by reference and so sees the number assigned after this call. It
    // removes, adds and orphans subscribers and then deletes the event itself, yet the dispatch
    // under way must still reach the last subscriber.
    event->Subscribe([&](int) {
        event->Unsubscribe(second);
        event->Subscribe([&](int) { trace.push_back("added"); });
        owner.Destroy();
        event.reset();
    });
    second = event->Subscribe([&](int) { trace.push_back("removed"); });
    event->Subscribe(&owner, [&](int) { trace.push_back("orphaned"); });
    event->Subscribe([&](int value) { trace.push_back(std::to_string(value)); });
    (*event)(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

} // namespace zavvo
