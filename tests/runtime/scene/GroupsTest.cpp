/*
 * Checks that linked objects get an owner at their common centre, and that members keep their
 * place and scale through reload, undo, copying and a run. The fixture places A and B, and each
 * test links them as it needs, then finds owners by their generated names, such as Group 1.
 * Several tests step a frame or reload before they compare, since the group has to be rebuilt from
 * the document alone.
 */
#include "SampleBehaviors.h"

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LinkedGroups : public sample::SceneTest {
protected:
    LinkedGroups() {
        AddPicture("A", {0, 0});
        // Twice the size of A and off its centre, so the middle of the shared bounds differs from
        // the mean of the two positions.
        Set(AddPicture("B", {2, 1}), "Scale", Vec3(2, 2, 1));
    }

    static GroupManager& Groups() { return Scene().groupManager; }
    static ObjectGroup& Link(std::string_view one = "A", std::string_view other = "B") {
        return Groups().GroupObjects({&Find(one), &Find(other)});
    }
    static bool AreLinked(std::string_view one, std::string_view other) {
        return Groups().IsObjectInGroup(Groups().GroupForObject(&Find(one)), &Find(other));
    }
};

TEST_F(LinkedGroups, LinkingMakesAnOwnerAtTheCentreThatSurvivesReloadAndUndo) {
    // Linking takes a member out of its class and strips its added behaviours. Undo has to bring
    // the Tally back.
    Give(Find("A"), "SampleTally");
    Find("A").SetClass("Pets");
    Reload();
    Link();
    Step();
    EXPECT_TRUE(Find("A").Class().Empty());
    EXPECT_THAT(Counts(Find("A")), IsEmpty());
    EXPECT_EQ(Find("A").AddBehavior("SampleTally"), nullptr);

    const auto expectLinked = [] {
        Step();
        EXPECT_TRUE(AreLinked("A", "B"));
        // A reaches from -0.5 to 0.5 on both axes and B from 1 to 3 and from 0 to 2. Together that
        // is -0.5 to 3 and -0.5 to 2, with the centre at 1.25 and 0.75.
        EXPECT_THAT(PositionOf(Find("Group 1")), IsNear(1.25, 0.75, 1e-4));
        EXPECT_THAT(PositionOf(Find("A")), IsNear(0, 0, 1e-4));
        EXPECT_THAT(PositionOf(Find("B")), IsNear(2, 1, 1e-4));
    };
    expectLinked();
    Undo();
    EXPECT_THAT(Names(), ElementsAre("A", "B"));
    EXPECT_THAT(Counts(Find("A")), SizeIs(1));
    Redo();
    expectLinked();
    Reload();
    expectLinked();
}

TEST_F(LinkedGroups, ATurnedAndScaledGroupReloadsWithItsMembersInPlace) {
    Set(Find("B"), "Rotation", 20.f);
    Link();
    Set(Find("Group 1"), "Rotation", 70.f);
    // An uneven, mirrored scale over a turned member skews it, which an angle and a scale cannot
    // express, so the test compares whole axes.
    Set(Find("Group 1"), "Scale", Vec3(1.5f, -0.5f, 1));
    Play(1);
    Stop();
    const Affine before = Find("B").GetNode().LocalToWorld();
    const Json saved = SavedGame();

    Reload();
    Step();
    const Affine after = Find("B").GetNode().LocalToWorld();
    EXPECT_THAT(after.origin, IsNear(before.origin.x, before.origin.y, 1e-3));
    EXPECT_THAT(after.xAxis, IsNear(before.xAxis.x, before.xAxis.y, 1e-3));
    EXPECT_THAT(after.yAxis, IsNear(before.yAxis.x, before.yAxis.y, 1e-3));
    // An empty diff means that the reload changed nothing in the saved game.
    EXPECT_EQ(Json::diff(saved, SavedGame()), Json::array());
}

TEST_F(LinkedGroups, AMemberThatTheGameMovedIsBackAfterStop) {
    Link();
    Always().Do(Find("A"), "TranslateUp", 1.f).Do(Find("Group 1"), "TranslateRight", 1.f);
    Play(5);
    Stop();
    Step();
    EXPECT_THAT(PositionOf(Find("A")), IsNear(0, 0, 1e-4));
}

TEST_F(LinkedGroups, ObjectsThatLeaveAGroupOrAreCopiedOutOfItCollideAgain) {
    Link();
    Reload();
    Duplicate(Find("A"));
    Reload();
    EXPECT_FALSE(AreLinked("A", "A-c1"));
    // A group of one does not last: when A leaves, the owner goes as well and B loses its group
    // behaviour.
    Groups().RemoveFromAnyGroup(Find("A"), true);
    EXPECT_THAT(Names(), ElementsAre("A", "B", "A-c1"));
    EXPECT_EQ(Find("B").GetBehaviorByName("ZGroupBehavior"), nullptr);

    ZSceneObject& floor = Add("Floor", {0, 0}, {8, 8});
    Play(2);
    for (const char* name : {"A", "B", "A-c1"})
        EXPECT_TRUE(floor.BaseBehavior().IsTouchingObject(Find(name))) << name;
}

TEST_F(LinkedGroups, UngroupingKeepsTheMembersAndRemovingTheOwnerDoesNot) {
    Groups().AddToGroup(Link(), AddPicture("C", {-2, 0}), true);
    const std::size_t steps = UndoSteps();
    // Asked through any member, it frees all three where they are, drops the owner, and records a
    // single undo step.
    Groups().UngroupGroupForObject(&Find("B"));
    EXPECT_THAT(Names(), ElementsAre("A", "B", "C"));
    EXPECT_THAT(PositionOf(Find("C")), IsNear(-2, 0, 1e-4));
    EXPECT_EQ(UndoSteps(), steps + 1);

    // The name Group 1 is free again after the ungrouping. Removing this owner takes A and C with
    // it and leaves B.
    Link("A", "C");
    Scene().RemoveObject(&Find("Group 1"), {.soft = true, .sort = true});
    EXPECT_THAT(Names(), ElementsAre("B"));
    EXPECT_THAT(Groups().GroupList(), IsEmpty());
}

TEST_F(LinkedGroups, CopiesAndNewGroupsStayApartFromSavedOnes) {
    Link();
    Set(Find("Group 1"), "Scale", Vec3(2, 2, 1));
    Step();
    Reload();
    // The copy of an owner is returned as the copy of its first member, hence this name.
    EXPECT_EQ(Duplicate(Find("Group 1")).Name(), "A-c1");
    AddPicture("C"), AddPicture("D");
    Link("C", "D");
    Reload();

    EXPECT_THAT(Groups().GroupList(), SizeIs(3));
    // The copied group must not share an identity with the saved one, or the reload would merge
    // them into one group.
    EXPECT_TRUE(AreLinked("A", "B") && AreLinked("A-c1", "B-c1") && AreLinked("C", "D"));
    EXPECT_EQ(Groups().GroupForObject(&Find("C"))->parent->Name(), "Group 2");
    const Vec2 original = PositionOf(Find("B"));
    EXPECT_THAT(PositionOf(Find("B-c1")), IsNear(original.x, original.y, 1e-4));
    EXPECT_EQ(Find("B-c1").GetNode().Scale(), Find("B").GetNode().Scale());
}

TEST_F(LinkedGroups, OwnersThatClaimEachOtherLoadAndClear) {
    Link();
    // Makes the two owners members of each other's groups. Loading, playing and clearing must
    // still come to an end on that circle.
    Groups().AddToGroupWithGroupID("7", Find("Group 1"));
    Give(Find("Group 2"), "ZGroupBehavior", {{"GroupID", "1"}});
    Reload();
    Play(2);
    Scene().ResetScene();
    EXPECT_THAT(Node::FindComponents<ZSceneObject>(), IsEmpty());
}

} // namespace
} // namespace zavvo
