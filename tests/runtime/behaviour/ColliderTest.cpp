/*
 * Tests how colliders notice touches and how their shape follows the picture. In the touch tests
 * objects overlap or pass through each other, and the outcome is read in two ways: a When()
 * sentence counts the moments a touch begins, and IsTouchingObject() tells whether one lasts.
 * Hiding or switching off is followed by a few frames, so that the contacts can catch up before
 * they are read. The shape tests work while editing and look at the collider and its outline
 * directly.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

class Colliders : public GameTest {
protected:
    template <class Shape> static Shape* ShapeOf(const ZSceneObject& object) {
        return dynamic_cast<Shape*>(object.BaseBehavior().ObjectCollider());
    }

    static std::size_t OutlinePoints(const ZSceneObject& object) {
        const auto* line = object.GetNode().GetComponent<LineRenderer>();
        return line ? line->Points().size() : 0;
    }

    /// Shows a row of separate squares of 30 pixels, the way a sprite behaviour would.
    static void ShowSquares(ZSceneObject& object, int count) {
        // A square of 30 opaque pixels is followed by a gap of 30, the last one too. With a single
        // square the picture is 60 wide and filled on its left half alone, which lets the polygon
        // test see how it was turned.
        Image image(count * 60, 30);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                image.At(x, y).a = x % 60 < 30 ? 255 : 0;
        }
        Node::Create("Rotation", &Node::Create("Sprite", &object.GetNode()))
            .AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(std::move(image))));
    }
};

TEST_F(Colliders, CrossingWithoutPhysicsCollidesOnceUnlessHiddenOrSwitchedOff) {
    struct Row {
        Symbol property;
        Value value;
        float hits;
    };
    for (const Row& row : {Row{"Solid", true, 1}, Row{"Solid", false, 1}, Row{"Collider", "Circle", 1},
                           Row{"Hidden", true, 0}, Row{"Collider Active", false, 0}}) {
        OpenScene(Mode::Player);
        ZSceneObject& runner = Add("Runner", {-2, 0});
        ZSceneObject& post = Add("Post");
        Set(post, row.property, row.value);
        ZGlobalNumberBehavior& hits = AddNumber("Hits");
        Always().Do(runner, "MoveRightOverTime", 2.f);
        When(runner, "CollidedWithObject", post).Do(hits, "Increase");
        // At 2 units a second the runner is on the post after 30 frames and 2 units past it after
        // 60. The two overlap for many frames, yet the whole crossing counts once.
        Play(30);
        EXPECT_EQ(Ask(runner.BaseBehavior(), "IsTouchingObject", post), row.hits > 0) << row.property;
        Step(30);
        EXPECT_EQ(hits.currValue(), row.hits) << row.property;
        EXPECT_TRUE(Ask(runner.BaseBehavior(), "IsNotTouchingObject", post));
    }
}

TEST_F(Colliders, HidingEndsATouchAndShowingBeginsAnother) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& mat = Add("Mat", {0.5f, 0});
    ZGlobalNumberBehavior& hits = AddNumber("Hits");
    When(cat, "CollidedWithObject", mat).Do(hits, "Increase");
    Play(3);

    Do(mat.BaseBehavior(), "SetHidden", true);
    mat.BaseBehavior().UpdateCollider();
    Step(2);
    EXPECT_FALSE(cat.BaseBehavior().IsTouchingObject(mat)) << "A new picture must not make a hidden object solid";

    Do(mat.BaseBehavior(), "SetHidden", false);
    Step(2);
    // One hit from the overlap at the start and one from showing the mat again.
    EXPECT_EQ(hits.currValue(), 2);
}

TEST_F(Colliders, ObjectsThatStartOverlappingTouchAgainAfterARestart) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& mat = Add("Mat", {0.5f, 0});
    ZGlobalNumberBehavior& hits = AddNumber("Hits");
    When(cat, "CollidedWithObject", mat).Do(hits, "Increase");
    Play(3);
    Do(System(), "RestartScene");
    Step(3);
    EXPECT_TRUE(cat.BaseBehavior().IsTouchingObject(mat));
    // The restart also resets the counter, so 1 is the new touch; 0 would mean that the overlap
    // went unnoticed.
    EXPECT_EQ(hits.currValue(), 1);
}

TEST_F(Colliders, ThatForgotATouchWhileSwitchedOffLearnItAgainOnceSwitchedOn) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& mat = Add("Mat", {0.5f, 0});
    // Lasting contacts are told again only while one of the two moves.
    Always().Do(cat, "MoveRightOverTime", 0.01f);
    Play(3);
    ASSERT_TRUE(cat.BaseBehavior().IsTouchingObject(mat));

    // Tried with the moving cat and with the still mat, since either side may be the one that
    // forgot.
    for (ZSceneObject* off : {&cat, &mat}) {
        off->BaseBehavior().SetEnabled(false);
        Step(2);
        EXPECT_FALSE(off->BaseBehavior().IsTouchingObject(off == &cat ? mat : cat)) << off->Name();
        off->BaseBehavior().SetEnabled(true);
        Step(2);
        EXPECT_TRUE(cat.BaseBehavior().IsTouchingObject(mat)) << off->Name();
        EXPECT_TRUE(mat.BaseBehavior().IsTouchingObject(cat)) << off->Name();
    }
}

TEST_F(Colliders, FollowThePictureUnlessEditedByHand) {
    ZSceneObject& object = Add("Box", {0, 0}, {2, 3});
    ZBaseBehavior& base = object.BaseBehavior();
    EXPECT_EQ(base.Get("Collider Radius"), Value("1"));

    Set(object, "Edit Collider", true);
    Set(object, "Center of Collider", Vec3(1, 0, 0));
    base.ObjectSizeChanged({4, 5, 0});
    // A collider edited by hand keeps its 2 by 3 and its offset, while InspectorCollider() already
    // follows the picture. Leaving the edit mode gives it the new 4 by 5 and drops the offset.
    EXPECT_EQ(ShapeOf<BoxCollider>(object)->Size(), Vec2(2, 3));
    EXPECT_EQ(base.ObjectCollider()->Offset(), Vec2(1, 0));
    EXPECT_EQ(object.InspectorCollider().Size(), Vec2(4, 5));

    Set(object, "Edit Collider", false);
    EXPECT_EQ(ShapeOf<BoxCollider>(object)->Size(), Vec2(4, 5));
    EXPECT_EQ(base.ObjectCollider()->Offset(), Vec2(0));
}

TEST_F(Colliders, ANewShapeKeepsItsSurfaceAndIsOutlined) {
    ZSceneObject& object = Add("Ball");
    ZBaseBehavior& base = object.BaseBehavior();
    Do(base, "SetSolid", false);
    Do(base, "SetMaterial", "Bouncy");
    Set(object, "Show Collider", true);
    EXPECT_EQ(OutlinePoints(object), 4u);

    // Text that is not a number must not break the circle, which gets a radius of 0.5.
    Set(object, "Collider Radius", "abc");
    // The material was set on the box, and replacing the shape must carry it over.
    Set(object, "Collider", "Circle");
    EXPECT_EQ(ShapeOf<CircleCollider>(object)->Radius(), 0.5f);
    EXPECT_GT(base.ObjectCollider()->Material().bounciness, 0.5f);
    EXPECT_FALSE(Ask(base, "IsSolid", false));
    EXPECT_TRUE(Ask(base, "IsMaterial", "Bouncy"));
    EXPECT_EQ(OutlinePoints(object), 101u);

    Do(base, "SetMaterial", "None");
    EXPECT_EQ(base.ObjectCollider()->Material(), PhysicsMaterial());
    Set(object, "Hidden", true);
    EXPECT_EQ(OutlinePoints(object), 0u);
}

TEST_F(Colliders, APolygonTracesThePictureUpToTenPaths) {
    // Ten squares give ten paths; with eleven the polygon falls back to a single path.
    for (const auto& [squares, paths] : {std::pair(10, 10u), std::pair(11, 1u)}) {
        ZSceneObject& object = Add("Dots");
        ShowSquares(object, squares);
        Set(object, "Collider", "Polygon");
        EXPECT_EQ(ShapeOf<PolygonCollider>(object)->Paths().size(), paths);
    }

    ZSceneObject& turned = Add("Turned");
    ShowSquares(turned, 1);
    Node& flip = *turned.GetNode().FindChild("Sprite");
    // The inner turn applies first and the outer flip second; the other order would put the square
    // below the centre.
    flip.FindChild("Rotation")->SetLocalAngle(90);
    flip.SetLocalScale({1, -1, 1});
    Set(turned, "Collider", "Polygon");
    EXPECT_THAT(ShapeOf<PolygonCollider>(turned)->Bounds().Center(), IsNear(0, 0.5, 0.05))
        << "Left, then down, then up";

    ZSceneObject& bare = Add("Bare", {0, 0}, {2, 3});
    // Without a picture there is nothing to trace, so a box of the object's size stands in.
    Set(bare, "Collider", "Polygon");
    EXPECT_EQ(ShapeOf<BoxCollider>(bare)->Size(), Vec2(2, 3));
}

TEST_F(Colliders, AGroupsOwnerCollidesForItsMembersUntilOneLeaves) {
    ZSceneObject& left = Add("Left", {-2, 0});
    ZSceneObject& right = Add("Right", {2, 0});
    ZSceneObject& probe = Add("Probe", {2.5f, 0});
    Scene().groupManager.GroupObjects({&left, &right});
    Play(2);
    EXPECT_TRUE(probe.BaseBehavior().IsTouchingObject(Find("Group 1")));
    EXPECT_FALSE(probe.BaseBehavior().IsTouchingObject(right));
    MoveTo(probe, {0, 0});
    Step(2);
    EXPECT_FALSE(probe.BaseBehavior().IsTouchingObject(Find("Group 1"))) << "The gap between the members is empty";
    Stop();

    // Stop() has put the probe back at 2.5, where it meets the right object, which now collides
    // for itself again.
    Scene().groupManager.RemoveFromAnyGroup(right, false);
    Play(2);
    EXPECT_TRUE(probe.BaseBehavior().IsTouchingObject(right));
}

} // namespace
} // namespace zavvo
