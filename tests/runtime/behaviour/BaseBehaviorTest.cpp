/*
 * Exercises an object's base behaviour: its properties, actions and conditions, and how they
 * differ between editing and play. Set() changes a property, Do() runs an action and Ask() puts a
 * condition to the behaviour, while AtStart(), Always() and When() build sentences that the
 * running game carries out itself. Stop() returns the objects to their edited state, which lets
 * one scene serve several cases. Two tests also save, reload and compare the whole game, to show
 * that a run leaves nothing behind in it.
 */
#include "engine/render/SpriteRenderer.h"
#include "runtime/infra/Constants.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

class Base : public GameTest {
protected:
    static SpriteRenderer& ShowPicture(ZSceneObject& object, int width = 300, int height = 300) {
        return Node::Create("Sprite", &object.GetNode())
            .AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(width, height))));
    }
};

TEST_F(Base, OffersItsWholeVocabulary) {
    const ZBaseBehavior& base = Add("Cat").BaseBehavior();
    EXPECT_EQ(base.Properties().size(), 31u);
    EXPECT_EQ(base.Actions().size(), 52u);
    EXPECT_EQ(base.Conditions().size(), 36u);
}

TEST_F(Base, ActionsMoveTurnAndResize) {
    // The defaults are the cat's state before the action, so a row names just what it expects to
    // change. Rows that keep all the defaults, such as moving up by "far" or to a position of NAN,
    // must leave the cat untouched.
    struct Row {
        Symbol action;
        Value argument;
        Vec2 position{1, 1};
        float angle = 90;
        Vec2 scale{2, 4};
    };
    // Move follows the world's axes and Translate the cat's own. Turned by 90 degrees, the cat's
    // up is the world's left, so TranslateUp by 1 goes from (1, 1) to (0, 1). The OverTime actions
    // multiply by the frame's 0.1 seconds: 2 becomes 0.2. Angles wrap round, as in 90 - 110 = -20,
    // which reads 340. Grow and Shrink add to the scale: 50 percent is 0.5, so (2, 4) becomes
    // (2.5, 4.5).
    const Row rows[] = {
        {"SetPosition", Vec3(3, 4, 0), {3, 4}},
        {"SetXPosition", 5.f, {5, 1}},
        {"SetYPosition", "5", {1, 5}},
        {"MoveUp", 2.f, {1, 3}},
        {"MoveDown", 2.f, {1, -1}},
        {"MoveLeft", 2, {-1, 1}},
        {"MoveRightOverTime", 2.f, {1.2f, 1}},
        {"TranslateUp", 1.f, {0, 1}},
        {"TranslateDown", 1.f, {2, 1}},
        {"TranslateRight", 1.f, {1, 2}},
        {"TranslateLeftOverTime", 10.f, {1, 0}},
        {.action = "SetRotation", .argument = 370.f, .angle = 10},
        {.action = "RotateClockwise", .argument = 110.f, .angle = 340},
        {.action = "RotateCounterClockwise", .argument = 10.f, .angle = 100},
        {.action = "RotateClockwiseOverTime", .argument = 100.f, .angle = 80},
        {.action = "RotateCounterClockwiseOverTime", .argument = 100.f, .angle = 100},
        {.action = "SetScale", .argument = Vec3(1500, -2, 7), .scale = {999, -2}},
        {.action = "SetScalePercent", .argument = 50.f, .scale = {1, 2}},
        {.action = "SetWidth", .argument = 3.f, .scale = {3, 4}},
        {.action = "SetHeight", .argument = 3.f, .scale = {2, 3}},
        {.action = "Grow", .argument = 50.f, .scale = {2.5f, 4.5f}},
        {.action = "Shrink", .argument = 300.f, .scale = {-1, 1}},
        {.action = "GrowOverTime", .argument = 100.f, .scale = {2.1f, 4.1f}},
        {.action = "ShrinkOverTime", .argument = 100.f, .scale = {1.9f, 3.9f}},
        {"MoveUp", "far"},
        {"SetPosition", Vec3(NAN)},
    };
    ZSceneObject& cat = Add("Cat", {1, 1});
    ZBaseBehavior& base = cat.BaseBehavior();
    Set(cat, "Rotation", 90.f);
    Set(cat, "Scale", Vec3(2, 4, 1));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action.Text());
        Play();
        // This frame sets the length of 0.1 seconds that the OverTime rows count on, so it has to
        // come before the action. The step after the action lets the change take effect.
        Step(1, 0.1);
        Do(base, row.action, row.argument);
        Step();
        EXPECT_THAT(base.Get("Position").ToVec3(), IsNear(row.position.x, row.position.y, 1e-4));
        EXPECT_NEAR(base.Get("Rotation").ToFloat(), row.angle, 1e-3);
        EXPECT_THAT(base.Get("Scale").ToVec3(), IsNear(row.scale.x, row.scale.y, 1e-4));
        Stop();
    }
}

TEST_F(Base, SpeedFactorsScaleOnlyTheirOwnWay) {
    ZSceneObject& cat = Add("Cat");
    AtStart().Do(cat, "ChangeMoveSpeedUp", -3.f).Do(cat, "ChangeTranslateSpeedRight", 2.f);
    Always().Do(cat, "MoveUpOverTime", 1.f).Do(cat, "TranslateRightOverTime", 1.f).Do(cat, "MoveLeftOverTime", 1.f);
    Play(30);
    // A change adds to a factor that starts at 1. Up becomes 1 - 3 = -2 and gives y = -2 after one
    // second. Right becomes 1 + 2 = 3, and the unscaled move to the left takes 1 off, which leaves
    // x = 2.
    EXPECT_THAT(PositionOf(cat), IsNear(2, -2, 1e-3));
}

TEST_F(Base, SettingThePositionUndoesAMoveOfTheSameFrame) {
    ZSceneObject& cat = Add("Cat");
    Always().Do(cat, "TranslateRight", 1.f).Do(cat, "SetXPosition", 0.f);
    Play(1);
    EXPECT_THAT(PositionOf(cat), IsNear(0, 0, 0));
}

TEST_F(Base, FacesAndJumpsToOtherObjects) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& fish = Add("Fish", {2, 0});
    Always().Do(cat, "FaceObject", fish);
    Play(1);
    EXPECT_THAT(AngleOf(cat), testing::AllOf(testing::Gt(280), testing::Lt(330))) << "Part of the shorter way round";
    Step(1, 0.05);
    EXPECT_NEAR(AngleOf(cat), 270, 1e-3);

    Do(cat.BaseBehavior(), "SetPositionToObject", fish);
    Step();
    EXPECT_THAT(PositionOf(cat), IsNear(2, 0, 1e-5));
    // FaceObject still runs, but an object at the same spot gives no direction, so the last angle
    // has to stay.
    EXPECT_NEAR(AngleOf(cat), 270, 1e-3);
}

TEST_F(Base, ConditionsComeInStrictPairs) {
    ZSceneObject& cat = Add("Cat", {1, 2});
    ZSceneObject& dog = Add("Dog", {3, 1});
    ShowPicture(cat, 100, 100);
    ShowPicture(dog, 300, 100);
    Set(cat, "Scale", Vec3(2, 4, 1));
    Set(cat, "Rotation", 180.f);
    Play(30);

    // For the argument one side holds and the other doesn't; for the tie neither may hold. For
    // elapsed time, where an exact tie is hard to set up, the unreadable text "never" takes its
    // place.
    struct Row {
        Symbol holds;
        Symbol opposite;
        Value argument;
        Value tie;
    };
    // Sizes compare by area: the cat's scale of 2 by 4 makes 8, which beats 2 * 3 = 6 and ties
    // with 8 * 1, while z is ignored. As pictures, 200 by 400 pixels stand against the dog's 300
    // by 100. Thirty frames make one second, between 0.9 and 1.1.
    const Row rows[] = {
        {"IsAboveObject", "IsBelowObject", &dog, &cat},
        {"IsLeftOfObject", "IsRightOfObject", &dog, &cat},
        {"IsAboveCoordinate", "IsBelowCoordinate", 1.5f, 2.f},
        {"IsLeftOfCoordinate", "IsRightOfCoordinate", 1.5f, 1.f},
        {"IsAngleGreaterThan", "IsAngleLessThan", 179.f, 180.f},
        {"LargerThan", "SmallerThan", &dog, &cat},
        {"TallerThan", "ShorterThan", &dog, &cat},
        {"NarrowerThan", "WiderThan", &dog, &cat},
        {"LargerThanPercent", "SmallerThanPercent", 99.f, 100.f},
        {"LargerThanValue", "SmallerThanValue", Vec3(2, 3, 99), Vec3(8, 1, 0)},
        {"TallerThanValue", "ShorterThanValue", 3.f, 4.f},
        {"NarrowerThanValue", "WiderThanValue", 3.f, 2.f},
        {"ExistedLongerThan", "ExistedShorterThan", 0.9f, "never"},
        {"ExistedShorterThan", "ExistedLongerThan", 1.1f, "never"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.holds.Text());
        EXPECT_TRUE(Ask(cat.BaseBehavior(), row.holds, row.argument));
        EXPECT_FALSE(Ask(cat.BaseBehavior(), row.opposite, row.argument));
        EXPECT_FALSE(Ask(cat.BaseBehavior(), row.holds, row.tie));
        EXPECT_FALSE(Ask(cat.BaseBehavior(), row.opposite, row.tie));
    }
}

TEST_F(Base, HiddenObjectsVanishOnlyDuringPlayAndAreNotSeen) {
    ZSceneObject& cat = Add("Cat");
    ZBaseBehavior& base = cat.BaseBehavior();
    const SpriteRenderer& picture = ShowPicture(cat);
    Set(cat, "Hidden", true);
    EXPECT_TRUE(picture.Enabled());

    Play();
    EXPECT_FALSE(picture.Enabled());
    // The argument is the expected answer, so this holds when the cat is not seen.
    EXPECT_TRUE(Ask(base, "IsSeen", false));
    Do(base, "SetHidden", false);
    Do(base, "SetXPosition", 3.6f);
    EXPECT_TRUE(Ask(base, "IsSeen", true)) << "Its edge is still in view";
    Do(base, "SetXPosition", 3.8f);
    EXPECT_TRUE(Ask(base, "IsSeen", false));

    Do(base, "SetHidden", true);
    Stop();
    EXPECT_TRUE(picture.Enabled());
}

TEST_F(Base, SensesEachPhaseOfATouchAndNoneFromEditing) {
    ZSceneObject& cat = Add("Cat", {1, 1});
    ZGlobalNumberBehavior& downs = AddNumber("Downs");
    ZGlobalNumberBehavior& held = AddNumber("Held");
    ZGlobalNumberBehavior& ups = AddNumber("Ups");
    When(cat, "TouchDown").Do(downs, "Increase");
    When(cat, "TouchHeld").Do(held, "Increase");
    When(cat, "TouchUp").Do(ups, "Increase");
    cat.BaseBehavior().OnPointerDown({});
    cat.BaseBehavior().OnPointerUp({});

    Play(1);
    Click(PixelOf({-1, -1}));
    PointerDown(PixelOf(cat));
    Step(2);
    PointerUp(PixelOf(cat));
    Step(2);
    // Two frames pass between press and release, so the third count of held comes from the frame
    // that takes in the release.
    EXPECT_EQ(Vec3(downs.currValue(), held.currValue(), ups.currValue()), Vec3(1, 3, 1));
}

TEST_F(Base, ANameMustBeFreeAndChangesOnlyWhileEditing) {
    ZSceneObject& cat = Add("Cat");
    Add("Dog");
    // Spaces and the bar are stripped before names are compared, so " Dog |" counts as Dog.
    for (const char* taken : {"Dog", " Dog |"}) {
        cat.SetName(taken);
        EXPECT_EQ(cat.Name(), "Cat");
    }
    cat.SetName("Tom |");
    EXPECT_EQ(cat.GetNode().Name(), "Tom");

    Play();
    cat.SetName("Felix");
    EXPECT_EQ(cat.GetNode().Name(), "Tom");
}

TEST_F(Base, JoiningAClassSharesBehavioursBothWays) {
    ZSceneObject& first = AddMember("Dice");
    Give(first, "ZRandomBehavior", {{"Name", "Red"}});
    ZSceneObject& second = Add("Second");
    Give(second, "ZRandomBehavior", {{"Name", "Blue"}});

    second.SetClass("Dice");
    for (const ZSceneObject* member : {&first, &second}) {
        EXPECT_EQ(member->Behaviors().size(), 3u);
        EXPECT_TRUE(member->GetBehaviorByName("Red") && member->GetBehaviorByName("Blue"));
    }
    Play(1);
    Stop();
    const Json saved = SavedGame();
    Reload();
    EXPECT_EQ(SavedGame(), saved);

    Find("Second").SetClass("Cubes");
    EXPECT_EQ(Scene().Classes().ObjectClassLength("Dice"), 1);
}

TEST_F(Base, AnInterfaceObjectStaysOnItsPixelUnderAChasingCamera) {
    ZSceneObject& hero = Add("Hero");
    ZSceneObject& heart = Add("Heart", {-2, 1});
    ZSceneObject& marker = Add("Marker");
    Set(heart, "Layer", "User Interface");
    EXPECT_EQ(heart.GetNode().Layer(), Constants::SceneDefaultLayer);
    Always().Do(hero, "ChaseCam", "Orientate to Object").Do(hero, "MoveRight", 0.5f).Do(hero, "RotateClockwise", 3.f);

    Play();
    const Vec2 pixel = PixelOf(heart);
    EXPECT_THAT(pixel, IsNear(360, 840, 2));
    Step(20);
    // Twenty frames of 0.5 move the hero by about 10, so the camera has travelled and turned well
    // away before the pixel is compared.
    EXPECT_GT(PositionOf(CameraBehavior()).x, 9);
    EXPECT_THAT(PixelOf(heart), IsNear(pixel.x, pixel.y, 0.01));
    // The marker lives in the world, so the heart's place must be converted through the moved and
    // turned camera for both to meet on one pixel.
    Do(marker.BaseBehavior(), "SetPositionToObject", heart);
    EXPECT_THAT(PixelOf(marker), IsNear(pixel.x, pixel.y, 0.1));

    Stop();
    EXPECT_EQ(heart.GetNode().Layer(), Constants::SceneDefaultLayer);
    const Json saved = SavedGame();
    Reload();
    EXPECT_EQ(SavedGame(), saved);
    Play(3);
    Stop();
    EXPECT_EQ(SavedGame(), saved);
}

} // namespace
} // namespace zavvo
