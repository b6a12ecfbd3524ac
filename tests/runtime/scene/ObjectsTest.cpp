/*
 * Checks what the scene does with its objects: naming, copying, removing, depth order, object
 * classes, dropped behaviours and the categories of phrases. The tests change the scene through
 * the same calls that the editor and the sentences use, then compare names, depths or phrases in
 * the order of the scene's list. Small local ports stand in for the dialogs and the drop target;
 * they must be plugged before the call that reaches them. Undo counts tell which operations record
 * a step by themselves.
 */
#include "SampleBehaviors.h"
#include "runtime/ports/DialogPort.h"
#include "runtime/ports/DropPort.h"

#include <climits>

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Objects : public sample::SceneTest {
protected:
    // In the order of the scene's list, not sorted by depth, so each position belongs to a known
    // object. An object without a depth gives -1.
    static std::vector<int> Depths() {
        std::vector<int> depths;
        for (const ZSceneObject* object : Scene().SceneObjects())
            depths.push_back(DepthOrder::GetSortOrderIndexForObject(*object));
        return depths;
    }
};

TEST_F(Objects, DropsAndCopiesGetNamesOfTheirOwn) {
    // Camera is already taken by the scene's own camera, so the dropped object becomes Camera 2.
    Add("Cat"), Add("Cat"), Add("Cat"), Add("Camera");
    ZSceneObject& copy = Duplicate(Find("Cat"));
    Duplicate(Find("Cat"));
    // A copy of Cat-c1 counts on as Cat-c3 instead of Cat-c1-c1. Cat-c has no number after its
    // suffix, so it is taken as a plain name and its copy is Cat-c-c1.
    Duplicate(copy);
    Duplicate(Add("Cat-c"));
    EXPECT_THAT(Names(),
                ElementsAre("Cat", "Cat 2", "Cat 3", "Camera 2", "Cat-c1", "Cat-c2", "Cat-c3", "Cat-c", "Cat-c-c1"));
}

TEST_F(Objects, ACopyLiesOnItsSourceInFrontOfEverythingAndIsOneUndoStep) {
    // The depth is given as text, and still has to count as the number 4 when the copy looks for
    // the front.
    AddPicture("Tree", {0, 0}, "4");
    ZSceneObject& cat = AddPicture("Cat", {1, 2}, 1);
    Set(cat, "Rotation", 30.f);
    Set(cat, "Scale", Vec3(2, -3, 1));
    Set(cat, "Solid", false);
    const std::size_t steps = UndoSteps();

    ZSceneObject& copy = Duplicate(cat);
    EXPECT_THAT(PositionOf(copy), IsNear(1, 2, 1e-5));
    EXPECT_EQ(AngleOf(copy), 30);
    EXPECT_EQ(copy.GetNode().LocalScale(), Vec3(2, -3, 1));
    EXPECT_FALSE(copy.BaseBehavior().IsSolid());
    // The copy goes before the frontmost object, not just before its source: 4 + 1 = 5.
    EXPECT_THAT(Depths(), ElementsAre(4, 1, 5));
    // The editor records the one step itself.
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(Objects, ACopyGetsItsSourcesSentencesUnlessTheyCloneItOrItIsInAClass) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& dog = Add("Dog");
    When(dog, "CollidedWithObject", cat).Do(cat, "SetHidden", true);
    // This sentence clones the cat, so it is not copied, and neither is the one that is only about
    // the dog. One copy on top of three makes four.
    When(cat, "TouchDown").Do(dog, "CloneObject", cat);
    Always().Do(dog, "TranslateUp", 1.f);

    ZSceneObject& copy = Duplicate(cat);
    ASSERT_THAT(Sentences(), SizeIs(4));
    // Only references to the cat are redirected to the copy; the dog stays as it was, and the
    // source's own sentence is untouched.
    EXPECT_EQ(Sentences()[3]->conditions[0]->AsPhrase()->subscribedObject, &dog);
    EXPECT_EQ(Sentences()[3]->conditions[0]->AsPhrase()->FirstParameter(), Value(&copy));
    EXPECT_EQ(Sentences()[3]->actions[0]->AsPhrase()->subscribedObject, &copy);
    EXPECT_EQ(Sentences()[0]->actions[0]->AsPhrase()->subscribedObject, &cat);

    // Once in a class, the copy joins the class instead and gets no sentences of its own.
    cat.SetClass("Pets");
    EXPECT_EQ(Duplicate(cat).Class(), Symbol("Pets"));
    EXPECT_THAT(Sentences(), SizeIs(4));
}

TEST_F(Objects, TheBoardAndTheHundredAndSecondCloneAreRefused) {
    struct Dialogs : DialogPort {
        void OpenWindow(const std::string& name) override { opened = name; }
        std::string opened;
    } dialogs;
    dialogs.Plug();
    EXPECT_EQ(Scene().Duplication().DuplicateObject(Add("Arduino UNO"), {.duplicateEvents = true}), nullptr);
    EXPECT_EQ(dialogs.opened, "ArduinoDropPanel");
    // The refusal must also end the state of adding, or the scene would be left waiting for an
    // object that never comes.
    EXPECT_FALSE(Scene().AddingNewObject());

    ZSceneObject& cat = Add("Cat");
    Play();
    for (int i = 0; i < 110; ++i)
        Scene().Duplication().DuplicateObject(cat, {.duplicateEvents = true, .cloneAt = &cat});
    EXPECT_THAT(Clones(), SizeIs(101));
    EXPECT_EQ(Clones().back()->Name(), "Cat");
}

TEST_F(Objects, SoftRemovalBlanksPhrasesAndHardRemovalTakesTheSentence) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& dog = Add("Dog");
    const auto kept = Always().Do(cat, "SetHidden", true).sentence;
    Always().Do(dog, "SetHidden", true);
    // Soft removal keeps the sentence with an invalid phrase in it, while the hard removal below
    // takes the dog's whole sentence away.
    Scene().RemoveObject(&cat, {.soft = true, .sort = true});
    Scene().RemoveObject(&dog, {.soft = false, .sort = true});
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_THAT(Sentences(), ElementsAre(kept));
    EXPECT_FALSE(kept->actions[0]->IsValid());
}

TEST_F(Objects, DepthOrderSwapsWithNeighboursAndClosesGapsWhateverTheNumbers) {
    ZSceneObject& back = AddPicture("Back", {0, 0}, 0);
    ZSceneObject& middle = AddPicture("Middle", {0, 0}, "1");
    AddPicture("Front", {0, 0}, 3.f);
    ZSceneObject& huge = AddPicture("Huge", {0, 0}, INT_MAX);
    ZSceneObject& bare = Add("Bare");

    // Three moves with nowhere to go: already at the back, already in front at the largest
    // integer, and without any depth. None may change a number or overflow.
    Scene().Depth().OnSendBack(&back.GetNode());
    Scene().Depth().OnSendForward(&huge.GetNode());
    Scene().Depth().OnSendForward(&bare.GetNode());
    EXPECT_THAT(Depths(), ElementsAre(0, 1, 3, INT_MAX, -1));
    // Trades numbers with the next one in front, so the middle takes 3 and the front takes 1; the
    // gap at 2 stays.
    Scene().Depth().OnSendForward(&middle.GetNode());
    EXPECT_THAT(Depths(), ElementsAre(0, 3, 1, INT_MAX, -1));
    Scene().Depth().OnSendBack(&huge.GetNode());
    EXPECT_THAT(Depths(), ElementsAre(0, INT_MAX, 1, 3, -1));
    // There is no number above INT_MAX, so the copy shares it with the object that is in front.
    EXPECT_EQ(DepthOrder::GetSortOrderIndexForObject(Duplicate(back)), INT_MAX);
    Scene().RemoveObject(&Find("Front"), {.soft = true, .sort = true});
    // The removed object had depth 1. Those above it move down by one, so 3 becomes 2 and both at
    // INT_MAX drop together, while 0 and -1 stay.
    EXPECT_THAT(Depths(), ElementsAre(0, INT_MAX - 1, 2, -1, INT_MAX - 1));
}

TEST_F(Objects, ClassesKeepTheirPhrasesWhenRenamedAndLoseThemWithTheLastMember) {
    ZSceneObject& coin = AddMember("Coin");
    ZSceneObject& rock = AddMember("Rock");
    const auto sentence = Always().Do(Every("Coin"), "SetHidden", true).Do(Every("Rock"), "SetHidden", true).sentence;

    // Renaming to a class that exists is refused, since it would mix the members of both.
    EXPECT_FALSE(Scene().Classes().RenameClass("Coin", "Rock"));
    EXPECT_TRUE(Scene().Classes().RenameClass("Coin", "Gold"));
    EXPECT_EQ(coin.Class(), Symbol("Gold"));
    EXPECT_EQ(Scene().Classes().GetObjectClass("Coin"), nullptr);
    ASSERT_THAT(sentence->actions, SizeIs(2));
    EXPECT_EQ(sentence->actions[0]->AsPhrase()->groupName, Symbol("Gold"));

    Scene().RemoveObject(&coin, {.soft = true, .sort = true});
    // The class itself stays, with no members, but the phrase about it is taken out of the
    // sentence.
    EXPECT_THAT(Scene().Classes().GetObjectClass("Gold"), testing::Pointee(IsEmpty()));
    EXPECT_THAT(sentence->actions, SizeIs(1));

    EXPECT_TRUE(Scene().Classes().RemoveObjectClass("Rock"));
    // The first call frees the rock and removes the class with its phrase; the second finds
    // nothing to remove.
    EXPECT_FALSE(Scene().Classes().RemoveObjectClass("Rock"));
    EXPECT_TRUE(rock.Class().Empty());
    EXPECT_THAT(sentence->actions, IsEmpty());
}

TEST_F(Objects, AClassHoldsEachMemberOnceInTheOrderOfJoiningAsTheyComeAndGo) {
    ZSceneObject& ant = Add("Ant");
    ZSceneObject& bee = Add("Bee");
    ZSceneObject& cat = Add("Cat");
    for (ZSceneObject* member : {&ant, &bee, &cat})
        member->SetClass("Pets");
    const auto members = [] {
        std::vector<std::string> names;
        for (const ZSceneObject* member : *Scene().Classes().GetObjectClass("Pets"))
            names.push_back(member ? member->Name() : "(gone)");
        return names;
    };

    // Joining the class that it is already in changes nothing. Leaving for Wild and coming back
    // puts it at the end, behind the cat.
    bee.SetClass("Pets");
    bee.SetClass("Wild");
    bee.SetClass("Pets");
    EXPECT_THAT(members(), ElementsAre("Ant", "Cat", "Bee"));
    // Every member joins again when the game starts.
    Play(1);
    Stop();
    EXPECT_THAT(members(), ElementsAre("Ant", "Cat", "Bee"));
    ant.SetClass("");
    EXPECT_THAT(members(), ElementsAre("Cat", "Bee"));
    Scene().RemoveObject(&bee, {.soft = true, .sort = true});
    ant.SetClass("Pets");
    EXPECT_THAT(members(), ElementsAre("Cat", "Ant"));
    EXPECT_EQ(Scene().Classes().ObjectClassLength("Pets"), 2);
}

TEST_F(Objects, ADroppedBehaviorGoesToTheObjectUnderThePointerOrNowhere) {
    struct Editor : DropPort {
        ZSceneObject* ObjectUnderPointer() override { return under; }
        void RefreshPanel(Kind kind, ZSceneObject&) override { refreshed.push_back(kind); }
        ZSceneObject* under = nullptr;
        std::vector<Kind> refreshed;
    } editor;
    editor.Plug();
    ZSceneObject& cat = Add("Cat");
    Snapshot();
    const std::size_t steps = UndoSteps();

    // With no target given, the object under the pointer is used. There is none yet, so the drop
    // has no effect.
    Scene().AddBehaviorToObject({"id", "Tally", "SampleTally", "behavior"}, nullptr);
    EXPECT_THAT(Counts(cat), IsEmpty());
    editor.under = &cat;
    Scene().AddBehaviorToObject({"id", "Tally", "SampleTally", "behavior"}, nullptr);
    EXPECT_THAT(Counts(cat), SizeIs(1));
    EXPECT_EQ(UndoSteps(), steps + 1);

    // The sound's panel is refreshed a frame later, not at once as for a behaviour, hence the
    // check on either side of the step.
    Scene().AddBehaviorToObject({"id", "Beep", "SampleTally", "sfx"}, &cat);
    EXPECT_THAT(editor.refreshed, ElementsAre(DropPort::Kind::Behavior));
    Step();
    EXPECT_THAT(editor.refreshed, ElementsAre(DropPort::Kind::Behavior, DropPort::Kind::Sound));
}

TEST_F(Objects, PhrasesOfAJoinFollowItsTargetAndKeepWorking) {
    ZBehavior& join = Give(Add("Cat"), "SampleTally");
    const auto sentence = Always().Do(join, "SetCount", 5.f).sentence;
    Scene().RenameObjects(join, join.BehaviorName(), Add("Dog"), false);
    Scene().RenameObjects(join, join.BehaviorName(), Add("Cart"), false);
    // With true as the last argument, the call for the dog leaves the category at the cart, where
    // the call before put it.
    Scene().RenameObjects(join, join.BehaviorName(), Find("Dog"), true);
    EXPECT_EQ(join.ActionPropertyInfo("SetCount")->categoryName, Symbol("Join to Cart"));
    EXPECT_EQ(sentence->actions[0]->AsPhrase()->categoryName, Symbol("Join to Cart"));
    Play(1);
    // The sentence made before the moves still reaches the action under its new category and sets
    // the count to 5.
    EXPECT_TRUE(Ask(join, "HasCount", 5.f));
}

TEST_F(Objects, AJoinThatIsFiledAnewLeavesTheOtherJoinsAsTheyWere) {
    ZBehavior& moved = Give(Add("Cat"), "SampleTally");
    const ZBehavior& kept = Give(Add("Cow"), "SampleTally");
    const Symbol before = kept.ActionPropertyInfo("SetCount")->categoryName;
    // Instances share their class's actions, so filing one anew must give it a description of its
    // own. A change in the shared one would show on the cow and on the hen, which is added later.
    Scene().RenameObjects(moved, moved.BehaviorName(), Add("Dog"), false);
    EXPECT_EQ(moved.ActionPropertyInfo("SetCount")->categoryName, Symbol("Join to Dog"));
    EXPECT_EQ(kept.ActionPropertyInfo("SetCount")->categoryName, before);
    EXPECT_EQ(Give(Add("Hen"), "SampleTally").ActionPropertyInfo("SetCount")->categoryName, before);
}

} // namespace
} // namespace zavvo
