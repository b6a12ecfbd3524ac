/*
 * Moves simple shapes into and out of each other and checks what each side's ContactLog wrote
 * down. A test builds its Things, changes them, steps the physics and compares the log's string,
 * so a lost or doubled event shows as a wrong character. Things are placed in metres under a root
 * scaled by ten, while contact points, velocities and query radii are in world units, ten to the
 * metre. A log keeps adding to the same string unless a test empties it.
 */
#include "PhysicsTest.h"

namespace zavvo {
namespace {

class Contacts : public PhysicsTest {};

} // namespace

TEST_F(Contacts, BeginStayAndEndOnceWhenTwoObjectsCross) {
    struct Case {
        bool trigger, grows, dynamic;
    };
    float y = 0;
    for (const Case c : {Case{}, {true}, {false, true}, {true, true}, {true, false, true}, {true, true, true}}) {
        // Each case gets its own height, 10 metres above the last, because the earlier Things stay
        // in the scene. The macro's argument takes that step, so removing the trace would stack
        // the cases on one spot.
        SCOPED_TRACE(y += 10);
        const Thing still = Box({0, y});
        // The node now has two overlapping shapes, the box up to x = 0.5 and the circle up to x =
        // 1, yet one begin and one end are expected: contacts count by pairs of nodes.
        still.node.AddComponent<CircleCollider>().SetOffset({0.5f, 0});
        const Thing mover = Ball({-3, y});
        mover.collider.SetTrigger(c.trigger);
        if (c.dynamic)
            mover.Dynamic(0);
        for (int frame = 0; frame < 70; ++frame) {
            mover.node.Translate({1, 0});
            if (c.grows)
                still.node.SetLocalScale(still.node.LocalScale() * 1.005f);
            Step();
        }
        EXPECT_EQ(still.log.events, "+=-");
        ASSERT_EQ(mover.log.events, "+=-");
        EXPECT_EQ(&mover.log.first->other, &still.node);
        EXPECT_EQ(mover.log.first->trigger, c.trigger);
        // A normal points from the other node towards the listener's own, so the mover, coming
        // from the left, gets -1 and the box gets 1.
        EXPECT_THAT(mover.log.first->normal, IsNear(-1, 0, 1e-4));
        EXPECT_THAT(still.log.first->normal, IsNear(1, 0, 1e-4));
    }
}

TEST_F(Contacts, LastingReachAListenerThatForgetsOnlyOnceAfterEachSwitchOnceEitherMoves) {
    const Thing still = Box({0, 0});
    const Thing mover = Box({0.5f, 0});
    still.log.staysOnlyAfterSwitches = mover.log.staysOnlyAfterSwitches = true;
    const auto staysIn = [&](int steps, Vec2 move = {0.01f, 0}) {
        for (int step = 0; step < steps; ++step) {
            mover.node.Translate(move);
            Steps();
        }
        EXPECT_EQ(still.log.stays, mover.log.stays);
        still.log.stays = 0;
        return std::exchange(mover.log.stays, 0);
    };
    EXPECT_EQ(staysIn(10), 0);
    EXPECT_EQ(mover.log.events, "+");

    // Anywhere in the scene, by whatever means.
    ContactLog& elsewhere = Node::Create("Elsewhere", &root).AddComponent<ContactLog>();
    EXPECT_EQ(staysIn(10), 1);
    elsewhere.SetEnabled(false);
    EXPECT_EQ(staysIn(10), 1);
    elsewhere.GetNode().SetActive(true);
    EXPECT_EQ(staysIn(10), 0) << "Nothing was switched";
    elsewhere.SetEnabled(true);
    // The switch just made is not lost while both stand still: it yields its one stay in the next
    // check, once the mover moves again.
    EXPECT_EQ(staysIn(10, {}), 0) << "Neither moved";
    EXPECT_EQ(staysIn(10), 1);

    // A listener that wants every stay hears each, and so do the others of both nodes.
    still.node.AddComponent<ContactLog>();
    EXPECT_EQ(staysIn(10), 10);
    EXPECT_EQ(mover.log.events, "+=");
}

TEST_F(Contacts, TellWhereAndHowFastABodyStruck) {
    const Thing wall = Box({3, 0}, {1, 10});
    const Thing ball = Ball({0, 1}).Dynamic(0);
    ball.body.SetVelocity({60, 0});
    Steps(30);
    ASSERT_TRUE(ball.log.first && wall.log.first);
    EXPECT_FALSE(ball.log.first->trigger);
    EXPECT_THAT(ball.log.first->normal, IsNear(-1, 0, 1e-4));
    EXPECT_THAT(ball.log.first->point, IsNear(25, 10, 0.2));
    // This is the other's velocity minus the listener's own: 0 - 60 for the ball, 60 - 0 for the
    // wall.
    EXPECT_THAT(ball.log.first->relativeVelocity, IsNear(-60, 0, 0.01));
    EXPECT_THAT(wall.log.first->relativeVelocity, IsNear(60, 0, 0.01));
}

TEST_F(Contacts, OutlastANewColliderOrBodyTypeButNotBeingSwitchedOff) {
    const Thing ground = Ground();
    const Thing box = Box({0, 0.5f}).Dynamic();
    const auto beginsAndEnds = [&] {
        Steps(60);
        std::erase(ground.log.events, '=');
        return std::exchange(ground.log.events, "");
    };
    EXPECT_EQ(beginsAndEnds(), "+");

    // No step runs between the loss of the old collider and the arrival of the new one, so the
    // ground hears neither an end nor a begin.
    box.collider.Destroy();
    Collider& replacement = box.node.AddComponent<BoxCollider>();
    EXPECT_EQ(beginsAndEnds(), "");
    box.body.SetKinematic(true);
    EXPECT_EQ(beginsAndEnds(), "");
    box.body.SetKinematic(false);
    EXPECT_EQ(beginsAndEnds(), "");

    // Switching off and on is reported even though no step lies between, unlike the exchange of
    // colliders above.
    replacement.SetEnabled(false);
    replacement.SetEnabled(true);
    EXPECT_EQ(beginsAndEnds(), "-+");
    box.node.SetActive(false);
    EXPECT_EQ(beginsAndEnds(), "-");
}

TEST_F(Contacts, AreNotMadeByIgnoredPairsEvenAfterARebuildUntilTheLastOwnerLetsThem) {
    const Thing ground = Ground();
    const Thing box = Box({0, 0.6f}).Dynamic();
    const Thing ghost = Box({5, 0});
    Steps(100);
    Physics::IgnoreCollision(ground.node, box.node, root);
    // Root and the ghost's log each ask for this pair to be ignored, and the order in which the
    // two nodes are named makes no difference.
    Physics::IgnoreCollision(ghost.node, ground.node, root);
    Physics::IgnoreCollision(ground.node, ghost.node, ghost.log);
    Steps(2);
    box.collider.Destroy();
    box.node.AddComponent<CircleCollider>();
    Steps(50);
    EXPECT_LT(box.At().y, -3);
    EXPECT_EQ(box.log.events, "+=-");
    EXPECT_EQ(ghost.log.events, "+-");

    Physics::IgnoreCollision(ground.node, ghost.node, root, false);
    // Releasing twice for root does not use up the claim of ghost.log, so the pair stays ignored.
    Physics::IgnoreCollision(ground.node, ghost.node, root, false);
    Steps();
    EXPECT_EQ(ghost.log.events, "+-");
    Physics::IgnoreCollision(ghost.node, ground.node, ghost.log, false);
    Steps();
    EXPECT_EQ(ghost.log.events, "+-+");

    // An owner that is gone wants nothing.
    ContactLog& owner = ground.node.AddComponent<ContactLog>();
    Physics::IgnoreCollision(ghost.node, ground.node, owner);
    Steps();
    EXPECT_EQ(ghost.log.events, "+-+-");
    owner.Destroy();
    Steps();
    EXPECT_FALSE(Physics::IsCollisionIgnored(ghost.node, ground.node));
    EXPECT_EQ(ghost.log.events, "+-+-+");
}

TEST_F(Contacts, WakeASleeperWhenSomethingIsPutIntoIt) {
    const Thing sleeper = Ball({0, 0}).Dynamic(0);
    const Thing hand = Box({5, 0});
    Steps(100);
    // The box's left side comes to x = 0.3 while the ball reaches to 0.5. Pushed out of that
    // overlap of 0.2, the ball ends near x = -0.2.
    hand.MoveTo({0.8f, 0});
    Steps();
    EXPECT_EQ(sleeper.log.events, "+");
    Steps(20);
    EXPECT_LT(sleeper.At().x, -0.18);
}

TEST_F(Contacts, AListenerMayDestroyAnythingAndAskQuestions) {
    const Thing bomb = Ball({0, 0}).Dynamic(0);
    const Thing left = Box({-0.8f, 0});
    const Thing right = Box({0.8f, 0});
    std::vector<std::size_t> found;
    // The bomb overlaps both boxes but destroys itself at the first begin, so it must not hear of
    // the second. The question asked right after finds one box: the destroyed nodes no longer
    // count, and the new box, at y = 200 in world units, lies outside the radius of 30.
    bomb.log.onBegin = [&](const Contact& contact) {
        contact.other.Destroy();
        bomb.node.Destroy();
        Box({0, 20});
        found.push_back(Physics::OverlapCircle({0, 0}, 30).size());
    };
    const Handle<Node> sides[] = {&left.node, &right.node};
    Steps(3);
    EXPECT_THAT(found, testing::ElementsAre(1));
    // Either side may be met first, so this asks just that exactly one of the two handles has
    // become empty.
    EXPECT_NE(!sides[0], !sides[1]);
}

} // namespace zavvo
