/*
 * Checks that clones come from pools filled when a run starts, go back there when removed, and are
 * gone after Stop. Sentences or direct actions make the gun clone the shot, and the tests compare
 * the list of clones with the count of all living objects, which includes the inactive copies
 * waiting in a pool. Node identity shows reuse: a clone that was put back must return as the same
 * object, with its source's current values.
 */
#include "SampleBehaviors.h"
#include "runtime/scene/ObjectRecycler.h"
#include "runtime/scene/ObjectsPoolManager.h"

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ClonePool : public sample::SceneTest {
protected:
    static std::size_t ObjectsAlive() { return Node::FindComponents<ZSceneObject>().size(); }

    ZSceneObject& gun = Add("Gun", {1, 1});
    ZSceneObject& shot = AddPicture("Shot", {-2, 0});
};

TEST_F(ClonePool, RunMakesSevenCopiesThePoolGrowsAndStopLeavesNone) {
    Always().Do(gun, "CloneObject", shot);
    When(gun, "TouchDown").Do(gun, "CloneObject", shot);
    Always().Do(shot, "TranslateRight", 0.1f);
    Play();
    // The two placed objects and seven waiting copies. Two sentences clone the shot, but they
    // share one pool, so it is not fourteen.
    EXPECT_EQ(ObjectsAlive(), 2u + 7);
    EXPECT_FALSE(Node::Find("Shot(Clone)")->IsActive());

    Step(150);
    ASSERT_THAT(Clones(), SizeIs(150));
    // The newest clone still lies where the gun is, while the oldest has been moved right by 0.1 a
    // frame from x = 1 to beyond 2.
    EXPECT_THAT(PositionOf(*Clones().back()), IsNear(1, 1, 1e-5));
    EXPECT_GT(PositionOf(*Clones().front()).x, 2);
    EXPECT_EQ(DepthOrder::GetSortOrderIndexForObject(*Clones().back()), 150);
    // No sentence clones the gun, so the run has no pool for it, and a pooled request gives null.
    EXPECT_EQ(Scene().Duplication().DuplicateObject(gun, {.duplicateEvents = true, .cloneAt = &gun, .usePool = true}),
              nullptr);

    Stop();
    EXPECT_EQ(ObjectsAlive(), 2u);
    EXPECT_THAT(Sentences(), SizeIs(3));
    EXPECT_THAT(ObjectsPoolManager::I().GetPools(), IsEmpty());
}

TEST_F(ClonePool, ARemovedCloneQueuesOnceAndComesBackWithTheSourcesValues) {
    ZBehavior& tally = Give(shot, "SampleTally");
    When(gun, "TouchDown").Do(gun, "CloneObject", shot);
    // Removes the clone twice in one frame. If it were queued twice, the pool would later hand out
    // one object as two clones.
    When(shot, "IsHidden", true).Do(shot, "RemoveClone").Do(shot, "RemoveClone");
    Play();
    Do(gun.BaseBehavior(), "CloneObject", shot);
    ZSceneObject& first = *Clones().at(0);
    Set(first, "Hidden", true);
    Step();
    EXPECT_THAT(Clones(), IsEmpty());
    EXPECT_THAT(Sentences(), SizeIs(2));

    Set(tally, "Count", 9.f);
    for (int i = 0; i < 8; ++i)
        Do(gun.BaseBehavior(), "CloneObject", shot);
    Step();
    ASSERT_THAT(Clones(), SizeIs(8));
    // Six unused copies were ahead of it in the queue, so it comes back seventh, and the eighth
    // clone has to be a new one.
    EXPECT_EQ(Clones()[6], &first);
    EXPECT_NE(Clones()[7], &first);
    EXPECT_THAT(Counts(first), ElementsAre(9));
}

TEST_F(ClonePool, ACloneCanRestartTheGameFromItsOwnSentence) {
    AtStart().Do(gun, "CloneObject", shot);
    // The shot waits at x = -2 and its clone appears at x = 1, so only the clone meets this. The
    // action after the restart runs on although its own clone belonged to the old run.
    When(shot, "IsRightOfCoordinate", 0.f).Do(System(), "RestartScene").Do(shot, "TranslateUp", 1.f);
    Always().Do(gun, "TranslateUp", 0.1f);
    Play(20);
    // Without restarts, 20 frames would lift the gun from 1 to 3. Below 1.25 it has moved at most
    // twice since the last one.
    EXPECT_LT(PositionOf(gun).y, 1.25f);
    EXPECT_EQ(ObjectsAlive(), 2u + 7);
    Stop();
    EXPECT_EQ(ObjectsAlive(), 2u);
    EXPECT_THAT(Sentences(), SizeIs(3));
}

TEST_F(ClonePool, ClonesOfAGroupAreWholeReusedAndGoneAfterStop) {
    ObjectGroup& group = Scene().groupManager.GroupObjects({&shot, &AddPicture("Tail", {-3, 0})});
    ZSceneObject& owner = Find("Group 1");
    When(gun, "TouchDown").Do(gun, "CloneObject", owner);
    Play();
    const auto fire = [&] {
        Do(gun.BaseBehavior(), "CloneObject", owner);
        Step();
    };
    fire();
    ASSERT_THAT(Clones(), SizeIs(3));
    // The first clone is the owner. The group's centre is at x = -2.5, so its members at -2 and -3
    // lie 0.5 to either side of the gun's x = 1.
    EXPECT_THAT(PositionOf(*Clones()[1]), IsNear(1.5, 1, 1e-4));
    EXPECT_THAT(PositionOf(*Clones()[2]), IsNear(0.5, 1, 1e-4));

    // Removing one part takes all three, so the seven shots that follow leave exactly seven
    // groups.
    Do(Clones()[0]->BaseBehavior(), "RemoveClone");
    for (int i = 0; i < 7; ++i)
        fire();
    EXPECT_THAT(Clones(), SizeIs(7 * 3));
    Do(Clones().back()->BaseBehavior(), "RemoveClone");

    Stop();
    EXPECT_EQ(ObjectsAlive(), 4u);
    EXPECT_THAT(Scene().groupManager.GroupList(), SizeIs(1));
    EXPECT_THAT(group.groupObjects, SizeIs(2));
}

TEST_F(ClonePool, TheRecyclerLendsItsNodesInOrderAndTakesThemBack) {
    ObjectRecycler recycler([]() -> Node& { return Node::Create("Spark"); }, 3);
    const Node* lent[] = {recycler.nextFree(), recycler.nextFree(), recycler.nextFree()};
    // A node that the recycler did not lend is not taken in, so the next request still finds
    // nothing free.
    recycler.freeObject(&gun.GetNode());
    EXPECT_EQ(recycler.nextFree(), nullptr);
    recycler.freeObject(lent[2]);
    recycler.freeObject(lent[1]);
    // Lent in the order of creation, not of return: the third came back first, yet the second goes
    // out first.
    EXPECT_EQ(recycler.nextFree(), lent[1]);
    EXPECT_EQ(recycler.nextFree(), lent[2]);
}

} // namespace
} // namespace zavvo
