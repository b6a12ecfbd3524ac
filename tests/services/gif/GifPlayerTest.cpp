/*
 * Drives GifPlayer components through whole engine frames and reads what they show from the sprite
 * of the SpriteRenderer on the same node. The sample GIFs carry the frame number in their pixels,
 * so a playback comes out as a row of digits. Players with the same asset id share what one of
 * them has loaded, while an empty id shares nothing; a long GIF also has to stay within
 * PictureBudget.
 */
#include "services/gif/GifPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "services/assets/PictureBudget.h"
#include "services/gif/GifGlobalController.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SampleAssets.h"

#include <numeric>

namespace zavvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class GifPlayback : public EngineTest {
protected:
    static GifPlayer& NewPlayer(const std::string& id) {
        Node& node = Node::Create("Gif");
        node.AddComponent<SpriteRenderer>();
        GifPlayer& player = node.AddComponent<GifPlayer>();
        player.SetAssetUUID(id);
        player.OverrideTimeScale = true;
        return player;
    }
    // Null after a load that failed for want of budget; Shown follows the pointer without a check,
    // so it needs a player that shows something.
    static const SpritePtr& SpriteOf(const GifPlayer& player) {
        return player.GetNode().GetComponent<SpriteRenderer>()->GetSprite();
    }
    static int Shown(const GifPlayer& player) { return SpriteOf(player)->texture->GetImage().At(0, 0).r; }

    /// What each of the next engine frames shows, as digits.
    std::string Watch(const GifPlayer& player, int frames) {
        // Steps before it looks, so the first digit is the state after one engine frame. Values of
        // 10 and up would take two characters and blur the count.
        std::string seen;
        while (frames-- > 0) {
            Step();
            seen += std::to_string(Shown(player));
        }
        return seen;
    }
};

} // namespace

TEST_F(GifPlayback, ShowsEachFrameForItsDelayAndLoopsOrStops) {
    for (const char* id : {"", "shared"}) {
        GifPlayer& player = NewPlayer(id);
        player.LoadFromBytes(SampleGif(3));
        EXPECT_EQ(Watch(player, 4), "0000");
        player.Play();
        EXPECT_EQ(Watch(player, 12), "000111222000");
        // The last 0 has had its three engine frames, so play goes on at 1. At triple speed each
        // GIF frame lasts one engine frame, and without the loop the last one stays.
        player.TimeScale = 3;
        player.Loop = false;
        EXPECT_EQ(Watch(player, 4), "1222");
        EXPECT_EQ(player.State, PlayingGifState::Stopped);
        player.Play();
        EXPECT_EQ(Watch(player, 2), "01");
    }
}

TEST_F(GifPlayback, JumpsToTheNearestFrame) {
    GifPlayer& player = NewPlayer("");
    player.LoadFromBytes(SampleGif(10));
    std::vector<int> shown;
    // Of ten frames, 25 percent is 2.5 and gives 2, and 75 percent is 7.5 and gives 8. -1e30 does
    // not fit an int, so converting it before limiting it would be undefined.
    for (const float percent : {50.f, 25.f, 75.f, 120.f, -1e30f}) {
        player.SetFrame(percent);
        shown.push_back(Shown(player));
    }
    EXPECT_THAT(shown, ElementsAre(5, 2, 8, 8, 0));
}

TEST_F(GifPlayback, SharesFramesAndLeavesThemAloneWhenGivenAnotherAsset) {
    GifPlayer& first = NewPlayer("a");
    GifPlayer& second = NewPlayer("a");
    first.LoadFromBytes(SampleGif(2));
    // No bytes are given here: the second player takes what the first has loaded under the same
    // id, down to the same sprite.
    second.CheckDecoder();
    EXPECT_EQ(SpriteOf(first), SpriteOf(second));

    first.SetAssetUUID("b");
    first.LoadFromBytes(SampleGif(2, 5));
    second.Play();
    EXPECT_EQ(Watch(second, 7), "0001110");
    EXPECT_EQ(Shown(first), 5);

    // The asset is replaced while a player still shows the old version.
    GifGlobalController::I().ClearData("a");
    first.SetAssetUUID("a");
    first.LoadFromBytes(SampleGif(2, 7));
    // The seven engine frames watched before ended on the first 0 of a new loop, so two more
    // follow; new data under the id must not disturb that.
    EXPECT_EQ(Watch(second, 6), "001110");
    first.Play();
    EXPECT_EQ(Watch(first, 6), "777888");
}

TEST_F(GifPlayback, PlaysEveryFrameOfALongGifWithinTheBudget) {
    const LongGif gif = LongGif::Make();
    const std::size_t canvas = PictureBudget::BytesOf(LongGif::Width, LongGif::Height);
    for (const char* id : {"", "long"}) {
        PictureBudget::ResetPeak();
        GifPlayer& first = NewPlayer(id);
        GifPlayer& second = NewPlayer(id);
        first.LoadFromBytes(gif.file);
        // Without an asset the second player shares nothing, and stays empty.
        second.CheckDecoder();
        first.TimeScale = 2.5f; // A frame in each engine frame.
        first.Play();
        std::vector<int> shown;
        for (int frame = 0; frame <= gif.frames; ++frame) {
            Step();
            shown.push_back(LongGif::NumberOf(SpriteOf(first)->texture->GetImage()));
        }
        // One entry more than there are frames: the last stays 0, for the loop back to the start.
        std::vector<int> expected(gif.frames + 1);
        std::iota(expected.begin(), expected.end() - 1, 0);
        EXPECT_EQ(shown, expected) << id;
        // Each player has a canvas and a texture. Reading the file kept its first frames until they took too much.
        EXPECT_LE(PictureBudget::Used(), 4 * canvas) << id;
        EXPECT_LE(PictureBudget::Peak(), 2 * GifDecoder::MaxBytesOfHeldFrames + 4 * canvas) << id;
        // Sharing the file does not share the position: the second player never played and still
        // shows frame 0.
        if (*id) {
            EXPECT_EQ(LongGif::NumberOf(SpriteOf(second)->texture->GetImage()), 0);
        }

        first.Pause();
        for (const auto& [percent, frame] : {std::pair(50.f, 392), {10.f, 78}}) {
            first.SetFrame(percent);
            EXPECT_EQ(LongGif::NumberOf(SpriteOf(first)->texture->GetImage()), frame);
        }
        first.GetNode().Destroy();
        second.GetNode().Destroy();
        Step();
    }
    // With both players destroyed and the asset cleared, any canvas, texture or frame still
    // charged would show here.
    GifGlobalController::I().ClearData("long");
    EXPECT_EQ(PictureBudget::Used(), 0);
}

TEST_F(GifPlayback, StopsWithAnErrorWhenThePicturesHaveTakenTheBudget) {
    const LogCapture log;
    const LongGif gif = LongGif::Make();
    // Room for the reading of the file, but not for a player's canvas and texture as well.
    auto others = PictureBudget::Take(PictureBudget::Limit - PictureBudget::Used() -
                                          PictureBudget::BytesOf(LongGif::Width, LongGif::Height) * 3 / 2,
                                      "others");
    ASSERT_TRUE(others);
    GifPlayer& player = NewPlayer("long");
    player.LoadFromBytes(gif.file);
    EXPECT_EQ(player.State, PlayingGifState::Error);
    EXPECT_EQ(player.GetNode().GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_THAT(log.lines, Contains(HasSubstr("The GIF long is not shown: it needs 1.0 MB")));

    // An error is not final: with the room given back, the same player loads the same bytes.
    others.reset();
    player.LoadFromBytes(gif.file);
    EXPECT_EQ(player.State, PlayingGifState::Stopped);
    EXPECT_EQ(LongGif::NumberOf(SpriteOf(player)->texture->GetImage()), 0);
}

TEST_F(GifPlayback, RefusesWhatIsNoGif) {
    const LogCapture log;
    GifPlayer& player = NewPlayer("a");
    player.LoadFromBytes("not a picture");
    // After the failed load these calls must neither change the state nor add a line to the log.
    player.Play();
    player.SetFrame(50);
    Step();
    EXPECT_EQ(player.State, PlayingGifState::Error);
    EXPECT_THAT(log.lines, ElementsAre("Error loading gif"));
}

} // namespace zavvo
