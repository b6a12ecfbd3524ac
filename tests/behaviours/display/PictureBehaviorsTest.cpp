/*
 * Checks pictures and GIFs by what they show: sprite widths, sorting orders and pixels of the
 * screen or of the current frame. The fixture writes sample assets into a temporary folder that
 * the content services read without a server, and an asset's id is its file name without the
 * extension. Most tests drop a picture into the editor, change it by properties or actions, and
 * look at its sprite renderer. Playing and stopping matter throughout, since what actions change
 * during a run must be gone after it.
 */
#include "behaviours/Behaviors.h"
#include "behaviours/display/ZGifBehavior.h"
#include "behaviours/display/ZSpriteBehavior.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "platform/files/Files.h"
#include "services/ContentServices.h"
#include "support/GameTest.h"
#include "support/SampleAssets.h"
#include "support/TemporaryFolder.h"

namespace zavvo {
namespace {

class Pictures : public EditorGameTest {
protected:
    Pictures() {
        RegisterBehaviors();
        ContentServices::StartWithoutServer(folder.Path());
        Files::Write(folder / "wide.png", SamplePng(600, 300));
        Files::Write(folder / "ten.gif", SampleGif(10));
    }

    // Takes metres and passes on world units, ten to a metre; ShownWidth divides by the same ten.
    static PictureBehavior& Drop(const std::string& id, Vec2 metres = {0, 0}, std::string_view type = "image") {
        return BehaviorOf<PictureBehavior>(Scene().AddObjectToWorldWithUUIDAndPos(id, id, metres * 10.f, type));
    }
    static ZBaseBehavior& BaseOf(ZBehavior& picture) { return picture.ThisSceneObject()->BaseBehavior(); }
    static float ShownWidth(const PictureBehavior& picture) { return picture.SpriteRend()->Bounds().width / 10; }
    // Relies on the sample GIF carrying the number of each frame in the red of its first pixel, as
    // the expected values from 0 to 9 show.
    static int Frame(const PictureBehavior& gif) {
        return gif.SpriteRend()->GetSprite()->texture->GetImage().At(0, 0).r;
    }

    TemporaryFolder folder;
};

} // namespace

// The growth is in the drawn width alone. An image of 600 by 300 pixels makes a collider of 2 by 1
// metres at once, while the sprite is still about 1.65 wide and the Scale property stays at 1.
TEST_F(Pictures, ADroppedOneGrowsInWithoutTouchingItsObjectsScale) {
    PictureBehavior& picture = Drop("wide");
    EXPECT_EQ(BaseOf(picture).Get("Collider Size"), Value(Vec3(2, 1, 1)));
    EXPECT_NEAR(ShownWidth(picture), 1.65, 0.06);
    Step(3);
    EXPECT_EQ(BaseOf(picture).Get("Scale").ToVec3().x, 1);

    Set(BaseOf(picture), "Scale", Vec3(3, 3, 1));
    StepSeconds(0.6f);
    // Fully grown, the width is 2 metres times the scale of 3. Setting a sprite again restarts the
    // growth, so the width drops below that.
    EXPECT_FLOAT_EQ(ShownWidth(picture), 6);

    picture.SetSpriteForObject("wide");
    EXPECT_LT(ShownWidth(picture), 5.2);
    // The object goes while its picture is still growing, and the steps after it run past the time
    // at which the growth would have ended.
    Scene().RemoveObject(picture.ThisObject(), {.soft = false, .sort = true});
    StepSeconds(0.6f);
}

TEST_F(Pictures, AreDrawnTintedFlippedAndInDepthOrderOverTheBackground) {
    Image halves(300, 300, {255, 255, 255, 255});
    // Black on the left and white on the right, so that a flip can be told from the colours.
    for (int y = 0; y < 300; ++y)
        std::fill_n(&halves.At(0, y), 150, Pixel{0, 0, 0, 255});
    Files::Write(folder / "halves.png", halves.EncodePng());
    Files::Write(folder / "blue.png", SamplePng(16, 9, {0, 0, 255, 255}));
    OpenScene(Mode::Player);
    Set(System(), "BackgroundImageUUID", "blue");
    Set(System(), "backgroundColor", Color::White());
    PictureBehavior& front = Drop("halves");
    PictureBehavior& back = Drop("wide");
    AtStart()
        .Do(front, "SetDepthIndex", 5.f)
        .Do(front, "SetFlippedHorizontally", true)
        .Do(front, "SetColor", Color{1, 0, 0, 0})
        .Do(back, "SetOpacity", 50.f);
    // Enough frames for the pictures to have grown to full size before the screen is read.
    Play(20);

    const Image shot = Screenshot::OfScreen().value();
    const auto at = [&](float x) { return shot.At(static_cast<int>(PixelOf({x, 0}).x), 540); };
    // The front picture reaches half a metre to either side. Flipped, its white half lies on the
    // left and takes the red tint, while black stays black. The tint's alpha of 0 does not make it
    // transparent.
    EXPECT_EQ(at(-0.25f), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(0.25f), (Pixel{0, 0, 0, 255}));
    // Only the wide picture covers this point. At 50 per cent over a blue background without
    // green, its green of 255 comes to about 128.
    EXPECT_NEAR(at(0.75f).g, 128, 1);
    EXPECT_EQ(at(2), (Pixel{0, 0, 255, 255}));

    Stop();
    EXPECT_EQ(front.SpriteRend()->GetColor(), Color::White());
    // The front picture was dropped first, so without the depth that the run gave it, it sorts
    // below the other again.
    EXPECT_LT(front.SpriteRend()->SortingOrder(), back.SpriteRend()->SortingOrder());
    EXPECT_TRUE(Ask(front, "IsHorizontallyFlipped", false));
}

TEST_F(Pictures, DepthAndOpacityKeepTheirBounds) {
    PictureBehavior& picture = Drop("wide");
    // The order of the rows matters. 150 and -3 are clamped to 100 and 0, and the text "7" is read
    // as a number, but 2.5 and 1e30 are refused and leave the 7 of the row before.
    for (const auto& [index, order] : {std::pair<Value, int>(150, 100), {-3.f, 0}, {"7", 7}, {2.5f, 7}, {1e30f, 7}}) {
        Set(picture, "Depth Index", index);
        EXPECT_EQ(picture.SpriteRend()->SortingOrder(), order) << index;
    }
    Set(BaseOf(picture), "Layer", "Background");
    Do(picture, "SetDepthIndex", 5.f);
    // The Background layer shifts the order by -1000, so a depth of 5 gives -995, and the node's z
    // is that order divided by -1000.
    EXPECT_EQ(picture.SpriteRend()->SortingOrder(), -995);
    EXPECT_FLOAT_EQ(picture.GetNode().LocalPosition().z, 0.995f);

    // Setting keeps the 150, as the question about 149 shows, whereas changing clamps its result:
    // 150 + 30 becomes 100, and a huge decrease ends at 0.
    Do(picture, "SetOpacity", 150.f);
    EXPECT_TRUE(Ask(picture, "OpacityGreaterThan", 149.f));
    Do(picture, "ChangeOpacity", 30.f);
    EXPECT_EQ(picture.Get("Opacity"), Value(100.f));
    Do(picture, "ChangeOpacity", -1e30f);
    EXPECT_EQ(picture.SpriteRend()->GetColor().a, 0);
}

TEST_F(Pictures, WhatCannotBeHadShowsThePlaceholderAndKeepsItsId) {
    const SpritePtr placeholder = Resources::LoadSprite("Placeholder/Placeholder");
    ASSERT_NE(placeholder, nullptr);
    Drop("missing");
    // Although ten.gif lies in the asset folder, an id that climbs out of the folder counts as one
    // that cannot be had.
    Drop("../ten", {0, 0}, "gif");
    Drop("wide").SetSpriteForObject("");
    Drop("ten", {0, 0}, "gif").SetSpriteForObject("");
    Reload();
    Play(5);
    // The reload replaced the objects, so they are looked up by name. Their ids must survive as
    // they were, the empty ones included.
    for (const auto& [name, id] : {std::pair("missing", "missing"), {"../ten", "../ten"}, {"wide", ""}, {"ten", ""}}) {
        auto& picture = BehaviorOf<PictureBehavior>(Find(name));
        EXPECT_EQ(picture.SpriteRend()->GetSprite(), placeholder) << name;
        EXPECT_EQ(picture.AssetList().at(0).UUID, id);
    }
    EXPECT_EQ(Node::Find("Spinner"), nullptr);
}

TEST_F(Pictures, AGifPlaysOnlyWithTheGameAndObeysItsActions) {
    PictureBehavior& gif = Drop("ten", {0, 0}, "gif");
    Step(20);
    EXPECT_EQ(Frame(gif), 0);
    Set(BaseOf(gif), "Scale", Vec3(4, 4, 1));
    Reload();
    auto& loaded = BehaviorOf<ZGifBehavior>(Find("ten"));
    // Read after a reload at scale 4: the collider keeps the unscaled size of the image.
    EXPECT_EQ(BaseOf(loaded).Get("Collider Size"), Value(Vec3(0.2f, 0.1f, 1)));

    Play();
    EXPECT_TRUE(Ask(loaded, "IsPlaying", true));
    Step(7);
    const int shown = Frame(loaded);
    Scene().PauseScene();
    Step(10);
    EXPECT_EQ(Frame(loaded), shown) << "A paused game's GIF went on";
    Scene().UnpauseScene();
    Do(loaded, "SetActive", false);
    Step(10);
    // The GIF is no longer active, so these ten steps leave it at the frame it had before the
    // pause.
    EXPECT_EQ(Frame(loaded), 2);
    // The action takes a percentage of the animation: 50 of ten frames is frame 5. It works while
    // the GIF is inactive.
    Do(loaded, "SetFrame", 50.f);
    EXPECT_EQ(Frame(loaded), 5);

    Do(loaded, "SetActive", true);
    // A decrease of 5 brings the speed to a standstill and does not make the GIF run backwards.
    Do(loaded, "ChangeMultiplierAnimationSpeed", -5.f);
    Step(10);
    EXPECT_EQ(Frame(loaded), 5);
    Do(loaded, "SetMultiplierAnimationSpeed", 5.f);
    Do(loaded, "SetLoop", false);
    Step(20);
    // At five times the speed, 20 steps run well past the end, so without a loop the last frame
    // stays.
    EXPECT_EQ(Frame(loaded), 9);
    Stop();
    EXPECT_EQ(Frame(loaded), 0);
}

TEST_F(Pictures, AGifsCloneAnimatesFromTheStartEachTimeItLeavesThePool) {
    PictureBehavior& gif = Drop("ten", {0, 0}, "gif");
    When(System(), "KeyDown", KeyCode::Space).Do(*gif.ThisObject(), "CloneObject", *gif.ThisObject());
    Play(1);
    for (int use = 0; use < 10; ++use) {
        Tap(KeyCode::Space);
        ZSceneObject& clone = *Clones().at(0);
        auto& copy = BehaviorOf<ZGifBehavior>(clone);
        EXPECT_EQ(Frame(copy), 0) << use;
        Step(6);
        EXPECT_EQ(Frame(copy), 2) << use;
        // Gives the clone back so that the next tap can reuse it. A reused copy that kept its
        // frame would start at 2 and not at 0.
        Do(clone.BaseBehavior(), "RemoveClone");
    }
}

} // namespace zavvo
