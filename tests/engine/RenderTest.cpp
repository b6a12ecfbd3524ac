/*
 * Checks what is drawn and in which order, without painting a pixel, and also the camera's
 * geometry, reports of visibility, trails and the loading of resources. Each box carries a number
 * in its red channel, and MarksDrawn records a picture and reads the numbers back in drawing
 * order. What is culled, hidden or wiped by a later camera is simply absent from that list. The
 * resource tests at the end need no scene and work on files of the share folder.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace zavvo {
namespace {

/// The main camera sees x from -10 to 10 and y from -5 to 5.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetSize(200, 100);
        camera.GetNode().SetTag(Camera::MainTag);
    }

    /// A 2 x 2 box whose red is `mark`.
    static SpriteRenderer& Box(std::uint8_t mark = 0) {
        SpriteRenderer& box = Node::Create("Box").AddComponent<SpriteRenderer>();
        box.SetSize(Vec2(2));
        box.SetColor(Color::FromBytes({mark, 0, 0, 255}));
        return box;
    }

    static std::vector<int> MarksDrawn() {
        Picture picture;
        RenderSystem::Current().Record(picture, Screen::Width(), Screen::Height());
        std::vector<int> marks;
        // A box is four vertices, so every fourth one stands for a box. This holds only while the
        // scene is made of such quads.
        for (std::size_t i = 0; i < picture.vertices.size(); i += 4)
            marks.push_back(picture.vertices[i].color.r);
        return marks;
    }

    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
};

TEST_F(RenderTest, CameraTurnsWithItsNodeAndIgnoresItsScale) {
    Node& parent = Node::Create("Root");
    parent.SetLocalScale({10, 10, 1});
    // Keeps the local values, so the position set next is multiplied by the parent's scale: (3, 1)
    // becomes (30, 10). The view must stay 20 x 10 units all the same, which puts its upper right
    // corner at (40, 15).
    camera.GetNode().SetParent(&parent, Node::Keep::LocalPose);
    camera.GetNode().SetLocalPosition({3, 1, -4});
    EXPECT_THAT(camera.WorldToScreen({40, 15}), IsNear(200, 100, 1e-3));

    camera.GetNode().SetAngle(90);
    // A size of zero leaves the view as it was. Turned by 90 degrees, the camera's right is the
    // world's up, so (30, 15), 5 above the center, lies 50 pixels to the right of the middle.
    camera.SetOrthographicSize(0);
    EXPECT_THAT(camera.WorldToScreen({30, 15}), IsNear(150, 50, 1e-3));
    EXPECT_THAT(camera.ScreenToWorld({100, 100}), IsNear(25, 10, 1e-3));
    EXPECT_THAT(camera.WorldToViewport({35, 0}), IsNear(0, 0, 1e-5));

    // The second lies in a corner of the upright rectangle around the view.
    camera.GetNode().SetAngle(45);
    // Seen from the center this begins at (6, 6), about 8.5 along the camera's right, where the
    // view reaches 10. The other is at least 9.2 below the center in the camera's own terms, where
    // the view reaches only 5.
    EXPECT_TRUE(camera.Sees({36, 16, 1, 1}));
    EXPECT_FALSE(camera.Sees({36, 2, 1, 1}));
}

TEST_F(RenderTest, DrawsByLayerThenOrderThenDepthThenAge) {
    // The boxes are made out of order, so that only the sorting can bring the marks into sequence.
    // Those marked 99 must not be drawn, each for a different reason.
    SpriteRenderer& removed = Box(99);
    Box(7).SetSortingLayer(SortingLayer::Lines);
    SpriteRenderer& foreground = Box(6);
    foreground.SetSortingLayer(SortingLayer::Foreground);
    // Even this low an order stays in front of the boxes of lower layers, since the layer is
    // compared first.
    foreground.SetSortingOrder(-1000);
    Box(5).SetSortingOrder(1);
    Box(4).GetNode().SetPosition(Vec3(0, 0, -1));
    Box(2);
    Box(3);
    Box(1).SetSortingOrder(-1);
    Box(99).SetEnabled(false);
    Box(99).GetNode().SetActive(false);
    // Covers x from 11 to 13, outside the view that ends at 10.
    Box(99).GetNode().SetPosition(Vec2(12, 0));
    removed.Destroy();

    EXPECT_THAT(MarksDrawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Drawn once more after a frame, when the destroyed box may have been cleared away, to see
    // that the order of the others survives.
    Step();
    EXPECT_THAT(MarksDrawn(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(RenderTest, CamerasDrawTheirOwnLayersInTheirOrder) {
    // The high order counts only within one camera's drawing; the overlay's box still comes after
    // it.
    Box(1).SetSortingOrder(100);
    Box(2).GetNode().SetLayer(8);
    camera.SetLayerMask(~Camera::LayerBit(8));
    Camera& overlay = Node::Create("Overlay").AddComponent<Camera>();
    overlay.SetLayerMask(Camera::LayerBit(8));
    // Has a target size of its own, so it takes no part in the picture of the screen and must not
    // draw box 1 a second time.
    Node::Create("Cover").AddComponent<Camera>().SetTargetSize(glm::ivec2(320, 240));
    EXPECT_THAT(MarksDrawn(), ElementsAre(1, 2));

    overlay.SetDrawOrder(-1);
    EXPECT_THAT(MarksDrawn(), ElementsAre(2, 1));
    EXPECT_EQ(Camera::Main(), &camera);

    // The main camera now draws second, and its clear color covers what the overlay drew before
    // it.
    camera.SetClearColor(Color::White());
    EXPECT_THAT(MarksDrawn(), ElementsAre(1));

    camera.GetNode().Destroy();
    // The overlay does not take the place of the main camera, as it lacks the tag.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THAT(MarksDrawn(), ElementsAre(2));
}

TEST_F(RenderTest, ReportsEachChangeOfVisibilityOnce) {
    SpriteRenderer& box = Box();
    std::vector<bool> reports;
    box.VisibilityChanged().Subscribe([&](bool visible) { reports.push_back(visible); });
    SpriteRenderer& doomed = Box();
    // Destroys its own node while the reports are being sent, which must not disturb the reports
    // to the other box.
    doomed.VisibilityChanged().Subscribe([&](bool) { doomed.GetNode().Destroy(); });

    // The box is 2 wide: at 10.9 its left edge is at 9.9, still inside the view, and at 11.1 it is
    // at 10.1, just outside. The second frame of each Step must add no report.
    box.GetNode().SetPosition(Vec2(10.9f, 0));
    Step(2);
    box.GetNode().SetPosition(Vec2(11.1f, 0));
    Step(2);
    // The wider screen shows x up to 15 at the same height, so the box comes into view without
    // having moved.
    Screen::SetSize(300, 100);
    Step();
    camera.SetLayerMask(Camera::LayerBit(8));
    Step();
    EXPECT_THAT(reports, ElementsAre(true, false, true, false));
}

TEST_F(RenderTest, TrailIsAsLongAsTheWayOfItsLifetime) {
    Node& comet = Node::Create("Comet");
    TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
    trail.SetLifetime(0.25f);
    for (int frame = 1; frame <= 10; ++frame) {
        // One unit every 0.1 seconds makes 2.5 units in a lifetime of 0.25. The tail at 7.5 lies
        // between the places of two frames, so it has to be interpolated.
        comet.SetPosition(Vec2(frame, 0));
        Step(1, 0.1);
    }
    EXPECT_THAT(trail.Points().front(), IsNear(10, 0, 1e-4));
    EXPECT_THAT(trail.Points().back(), IsNear(7.5, 0, 1e-4));

    // Standing still for 0.4 seconds outlasts the whole trail, and only the point at the node
    // remains.
    Step(4, 0.1);
    EXPECT_EQ(trail.Points().size(), 1u);

    // A pooled object comes back elsewhere.
    comet.SetActive(false);
    comet.SetPosition(Vec2(-5, 0));
    comet.SetActive(true);
    Step();
    EXPECT_THAT(MarksDrawn(), testing::IsEmpty());
}

TEST(Resources, AreFoundWithoutTheirExtensionAndOnlyInTheShareFolder) {
    const SpritePtr sprite = Resources::LoadSprite("Brand/icon");
    ASSERT_TRUE(sprite);
    // Both calls give the same texture object, not two with equal pixels.
    EXPECT_EQ(Resources::LoadTexture("Brand/icon"), sprite->texture);
    EXPECT_THAT(Resources::List("Brand"), testing::Contains("icon"));
    EXPECT_TRUE(Resources::LoadBytes("Brand/icon"));
    // The list of extensions limits the search, so a file that exists under another one is not
    // found.
    EXPECT_FALSE(Resources::LoadBytes("Brand/icon", {".wav"}));

    const std::string absolute = Resources::Find("Brand/icon").value();
    // The first path names a file that does exist, but absolute paths are refused, as are those
    // that climb out of the folder, a folder itself, a missing file and an empty path.
    for (const std::string& path : {absolute, {"../zavvo/Brand/icon"}, {"Brand"}, {"No/Such"}, {}}) {
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::LoadSprite(path)) << path;
    }
    EXPECT_THAT(Resources::List("../../check"), testing::IsEmpty());
}

TEST(Resources, APictureHoldsItsPixelsOnlyOnceTheyAreRead) {
    // A white SVG of 1920 x 1080, which most games replace before it is drawn.
    const TexturePtr blank = Resources::LoadTexture("Textures/blank_bg");
    ASSERT_TRUE(blank);
    EXPECT_EQ(std::pair(blank->Width(), blank->Height()), std::pair(1920, 1080));
    EXPECT_FALSE(blank->HoldsPixels());
    // Reading the image is what makes the pixels, so this has to come after the check that none
    // are held; the size is known before that.
    EXPECT_EQ(blank->GetImage(), Image(1920, 1080, {255, 255, 255, 255}));
}

} // namespace
} // namespace zavvo
