/*
 * Checks small helpers for parsing, geometry, tree search, template loading and the leak overlay.
 * The tests share nothing but the engine fixture, and where nodes are needed a test builds its
 * own. Many compare exact results, so the numbers here fix conventions such as which edge screen
 * space counts from.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/infra/DetectLeaks.h"
#include "runtime/infra/Extensions.h"
#include "runtime/infra/ResourceInstantiator.h"
#include "runtime/infra/Utils.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace zavvo {
namespace {

using Utilities = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Utilities, ReadsVectorsAndSpacesWords) {
    EXPECT_EQ(Utils::ParseVector3("(1.5, -2, 0)"), Vec3(1.5f, -2, 0));
    for (const char* bad : {"", "(", "(1, 2)", "(1, x, 3)"})
        EXPECT_FALSE(Utils::ParseVector3(bad)) << bad;

    // With false, a run of capitals stays joined to the word after it (URLNow); with true, its
    // last capital starts a new word (URL Now). A run at the end, such as OK, stays whole.
    EXPECT_EQ(Utils::AddSpacesToSentence("LoadURLNow Please", false), "Load URLNow Please");
    EXPECT_EQ(Utils::AddSpacesToSentence("LoadURLNowOK", true), "Load URL Now OK");
}

TEST_F(Utilities, RectanglesDrawnBackwardsIntersectButTouchingOnesDoNot) {
    // A negative size reaches back from its corner, so the first rectangle covers 0 to 2 on both
    // axes. In the second case the other one begins at x = 2 and shares just that edge.
    EXPECT_TRUE(Utils::Intersect({2, 2, -2, -2}, {1, 1, 5, 5}));
    EXPECT_FALSE(Utils::Intersect({2, 2, -2, -2}, {2, 0, 5, 5}));
}

TEST_F(Utilities, MeasuresAScaledAndTurnedSpriteInPixels) {
    Node& object = Node::Create("Object");
    EXPECT_EQ(Utils::SizeOfObject(&object), Vec2(0));

    Node::Create("Sprite", &object).AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(300, 150))));
    object.SetLocalScale({-2, 1, 1});
    EXPECT_EQ(Utils::SizeOfObject(&object), Vec2(600, 150));
    object.SetAngle(90);
    EXPECT_EQ(Utils::SizeOfObject(&object), Vec2(150, 600));
}

TEST_F(Utilities, ScreenSpaceCountsFromTheTop) {
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(384);
    // Size 384 is half the height of the view. The rectangle's top lies 96 + 96 = 192 above the
    // centre, which is 384 - 192 = 192 below the top of the screen. Horizontally, 0 is the centre,
    // at 512.
    EXPECT_EQ(Extensions::ToScreenSpace({0, 96, 128, 96}, camera), (Rect{512, 192, 128, 96}));
}

TEST_F(Utilities, TreeSearchesDifferInWhereTheyLookFirst) {
    Node& root = Node::Create("X");
    Node& branch = Node::Create("Branch", &root);
    Node& grandchild = Node::Create("X", &branch);
    EXPECT_EQ(Extensions::Search(root, "X"), &root);
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "X"), &grandchild);

    Node& child = Node::Create("X", &root);
    // The nearer child wins even though the branch with the deeper match was added first.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "X"), &child);

    Node::Create("X", &root);
    EXPECT_EQ(FindAllChildren(root, "X", [](Node& node) { node.Destroy(); }).size(), 2u);
    EXPECT_EQ(root.Children(), std::vector{&branch});
}

TEST_F(Utilities, InstantiatesTemplatesByTypeAndNamesWhatIsMissing) {
    Templates::Register("EditorPrefabs/GUI/EventLargeSliderElement", [](Node& node) { node.SetTag("Built"); });
    EXPECT_EQ(ResourceInstantiator::Instantiate(ResourceType::EventLargeSliderElement).Tag(), Symbol("Built"));

    EXPECT_THAT([] { ResourceInstantiator::Instantiate(ResourceType::LibraryAssetItem); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'LibraryAssetItem' not found at path 'Editor Prefabs/")));
    EXPECT_THROW(ResourceInstantiator::Load(ResourceType::Undefined), std::runtime_error);
}

TEST_F(Utilities, LeakOverlayListsWhatChangedSinceItsButtonWasPressed) {
    Node& node = Node::Create("Debug");
    const DetectLeaks& leaks = node.AddComponent<DetectLeaks>();
    Step();
    Input::PostPointerDown({450, 700});
    Input::PostPointerUp({450, 700});
    Step();
    Step();

    node.AddComponent<SpriteRenderer>();
    node.AddComponent<Camera>();
    // The current count comes first and the one from the button press second: one camera then, two
    // now. The sprite renderer had no earlier count, hence NEW.
    EXPECT_EQ(leaks.Report(), "PAYS False  \n\nzavvo::SpriteRenderer 1 NEW\nzavvo::Camera 2 > 1");
}

} // namespace
} // namespace zavvo
