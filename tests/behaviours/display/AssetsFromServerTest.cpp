/*
 * Runs the game against a local test server and checks how pictures, GIFs and sounds are
 * downloaded, cached, shared, replaced and freed. The ServedGame fixture can restart the engine
 * while its server lives on, so the server's log of requests adds up over several sessions of a
 * game. Tests drop objects by asset id, let the server settle until the answers have arrived, and
 * then look at sprites, clips, cached files or memory. Documents saved in one session are loaded
 * in the next to tell a cached asset from a new download.
 */
#include "behaviours/Behaviors.h"
#include "behaviours/display/PictureBehavior.h"
#include "behaviours/display/ZSoundBehavior.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "platform/Application.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "services/ContentServices.h"
#include "services/api/ApiRequest.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/assets/AssetsManager.h"
#include "services/assets/PictureBudget.h"
#include "support/GameBuilder.h"
#include "support/LogCapture.h"
#include "support/SampleAssets.h"
#include "support/server/TestServer.h"

#include <map>
#include <set>

#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zavvo {
namespace {

using Game = GameBuilder;
using testing::Contains;
using testing::HasSubstr;

/// What the heap has handed out and not had back, in megabytes.
double HeapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer's allocator keeps books of its own, which the C library's do not see.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    // The C library counts blocks from its arenas in uordblks and those mapped on their own in
    // hblkhd. Large pixel buffers are usually mapped, so the first number alone would miss them.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
}

class ServedGame : public testing::Test {
protected:
    // The body runs after all members exist, so the server is there when the services start.
    ServedGame() { Restart(); }

    void Restart() {
        // The game goes first because it lives in the engine that the next line replaces.
        // Registration and services then need the new engine, and the scene needs them both.
        game.reset();
        engine.emplace();
        RegisterBehaviors();
        ContentServices::Start();
        game.emplace(Game::Mode::Editor);
    }

    void RestartWith(const std::string& document) {
        Restart();
        // The callback holds a reference to this local, so it has to run before the function
        // returns. The count catches a load that never finishes as well as one that reports twice.
        int loaded = 0;
        Game::Document().LoadZavvo(document, [&] { ++loaded; });
        server.Settle();
        Game::Step();
        EXPECT_EQ(loaded, 1);
    }

    static ZSceneObject& Drop(const std::string& id, const std::string& name, std::string_view type = "image") {
        return Game::Scene().AddObjectToWorldWithUUIDAndPos(id, name, {0, 0}, type);
    }
    static ZSoundBehavior& GiveSong(ZSceneObject& object) {
        return Game::Give<ZSoundBehavior>(object, "ZSoundBehavior",
                                          {{"SoundName", "Song"}, {"AudioUUID", "songSunnyDay"}});
    }
    static const SpritePtr& SpriteOf(const ZSceneObject& object) {
        return Game::BehaviorOf<PictureBehavior>(object).SpriteRend()->GetSprite();
    }
    static bool ShowsPlaceholder(const char* name) {
        // Compares pointers, which works because loading the same resource again yields the same
        // sprite.
        return SpriteOf(Game::Find(name)) == Resources::LoadSprite("Placeholder/Placeholder");
    }
    // Counts over the whole life of the server, restarts included.
    std::size_t Downloads() const { return server.network.Requests(".png").size(); }

    std::optional<Engine> engine;
    std::optional<Game> game;
    TestServer server;
};

} // namespace

TEST_F(ServedGame, APictureIsDownloadedOnceUntilItChanges) {
    server.SignIn();
    // Kept for later: the session is restarted before the asset is edited, and the edit needs a
    // signed-in user.
    const std::string token = UserData::I().UserToken();
    const std::string id = server.AddAsset(SamplePng(600, 300), "png", "image");
    const auto colliderSize = [] { return Game::Find("Mine").BaseBehavior().Get("Collider Size"); };
    Drop(id, "Mine");
    EXPECT_NE(Node::Find("Spinner"), nullptr);
    server.Settle();
    EXPECT_EQ(Node::Find("Spinner"), nullptr);
    // The collider takes the picture's shape at 300 pixels to the unit: 600 by 300 gives 2 by 1,
    // and the 300 by 900 picture further down gives 1 by 3.
    EXPECT_EQ(colliderSize(), Value(Vec3(2, 1, 1)));
    EXPECT_TRUE(Files::Exists(Paths::Data() / "image_full" / (id + ".png")));

    // The server's times are whole seconds, so a download in the upload's own second could go either way.
    const auto file = Paths::Data() / "image_full" / (id + ".png");
    const auto written = std::filesystem::last_write_time(file);
    // A second later than the download, the cached file is clearly newer than the upload, so the
    // restart must not fetch it again.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    const std::string document = Game::Save();
    RestartWith(document);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_FALSE(ShowsPlaceholder("Mine"));

    // Undoes the added second, which could otherwise make the cached file look newer than the edit
    // that follows.
    std::filesystem::last_write_time(file, written);
    UserData::I().SetUserToken(token);
    server.Settle();
    // The new picture keeps the old id, so the saved document still points to it and the changed
    // time is what gives it away.
    server.Fetch(ApiRequest::EditAsset({}, id, server.Upload(SamplePng(300, 900), "png"), {}, "Mine", "image"));
    RestartWith(document);
    EXPECT_EQ(Downloads(), 2);
    EXPECT_EQ(colliderSize(), Value(Vec3(1, 3, 1)));
}

TEST_F(ServedGame, LoadsFromTheCacheWithoutTheServerAndLosesNothingWithoutEither) {
    GiveSong(Drop("coin", "Coin"));
    Drop("stickerBoom", "Boom", "gif");
    server.Settle();
    const std::string document = Game::Save();
    // Looks the sound up on every call, since each restart builds the objects anew.
    const auto song = []() -> ZSoundBehavior& { return Game::BehaviorOf<ZSoundBehavior>(Game::Find("Coin")); };

    server.process.Stop();
    RestartWith(document);
    EXPECT_FALSE(ShowsPlaceholder("Coin") || ShowsPlaceholder("Boom"));
    EXPECT_NE(song().Clip(), nullptr);

    for (const char* folder : {"image_full", "gif", "audio"})
        std::filesystem::remove_all(Paths::Data() / folder);
    RestartWith(document);
    EXPECT_TRUE(ShowsPlaceholder("Coin") && ShowsPlaceholder("Boom"));
    // A download that failed must not leave its spinner turning.
    EXPECT_EQ(Node::Find("Spinner"), nullptr);

    server.process.Start();
    // Repeats the requests that failed while the server was away. The document is not loaded
    // again, so the waiting objects themselves must take up the late answers.
    RequestQueue::I().Send();
    server.Settle();
    EXPECT_FALSE(ShowsPlaceholder("Coin") || ShowsPlaceholder("Boom"));
    EXPECT_NE(song().Clip(), nullptr);
}

TEST_F(ServedGame, ManyObjectsShareOneDownloadAndOneTexture) {
    for (int i = 0; i < 100; ++i)
        Drop(i % 2 ? "coin" : "stickerBoom", std::to_string(i), i % 2 ? "image" : "gif");
    server.Settle();
    // Two assets cost two requests each, no matter that fifty objects use either of them.
    EXPECT_EQ(server.network.Requests().size(), 4);

    RestartWith(Game::Save());
    // The log still holds the requests of the first session, so the four are the sum of both
    // sessions and not one for each object.
    EXPECT_EQ(server.network.Requests("/assets?").size(), 4);
    std::set<TexturePtr> textures;
    for (const ZSceneObject* object : Game::Scene().SceneObjects())
        textures.insert(SpriteOf(*object)->texture);
    EXPECT_EQ(textures.size(), 2);
}

TEST_F(ServedGame, APictureThatArrivesLateDoesNotReplaceANewerChoice) {
    // Holds the coin back until Mend, so that the key, which is chosen later, arrives first.
    server.network.Delay("coin.png");
    ZSceneObject& object = Drop("coin", "Thing");
    // An object that is gone before its picture arrives: the answer must find no one to serve, and
    // its spinner must go too.
    Drop("coin", "Removed").GetNode().Destroy();
    Game::BehaviorOf<PictureBehavior>(object).SetSpriteForObject("key");
    // Waits for the request as well as for the new sprite. If Mend came before the coin was
    // requested, nothing would arrive late and the test would prove nothing.
    Application::PumpUntil([&] { return SpriteOf(object) && !server.network.Requests("coin.png").empty(); });
    server.network.Mend();
    server.Settle();
    EXPECT_EQ(SpriteOf(object)->texture, AssetsManager::I().GetAssetData("key", AssetGroup::ImageFull)->texture2D);
    EXPECT_EQ(Node::Find("Spinner"), nullptr);
}

TEST_F(ServedGame, APlayWaitsForItsSoundUnlessItIsStopped) {
    // Each case says what happens between the request to play and the arrival of the sound, and
    // whether the sound may then start.
    const std::pair<std::function<void(ZSoundBehavior&)>, bool> cases[] = {
        {[](ZSoundBehavior&) {}, true},
        {[](ZSoundBehavior& song) { Game::Do(song, "StopSound"); }, false},
        {[](ZSoundBehavior&) { Game::Stop(); }, false}};
    for (const auto& [meanwhile, plays] : cases) {
        Restart();
        ZSoundBehavior& song = GiveSong(Game::Add("Radio"));
        Game::Play();
        Game::Do(song, "PlaySound");
        // These frames pass before the server has settled, so the play is still pending when
        // `meanwhile` acts.
        Game::Step(2);
        meanwhile(song);
        server.Settle();
        Game::Step();
        EXPECT_EQ(song.CurrentAudioData().Source->IsPlaying(), plays);
    }
}

TEST_F(ServedGame, LeavingAGameFreesItsSoundsAndTheNextGameThatPlaysOneLoadsItAgain) {
    const auto play = [&] {
        ZSoundBehavior& song = GiveSong(Game::Add("Radio"));
        Game::Play();
        Game::Do(song, "PlaySound");
        server.Settle();
        Game::Step();
        EXPECT_TRUE(song.CurrentAudioData().Source->IsPlaying());
        // A weak pointer, because a shared one held by the test would itself keep the clip from
        // being freed.
        return std::weak_ptr<AudioClip>(song.Clip());
    };
    const std::weak_ptr<AudioClip> played = play();
    // Without this, a clip that was never loaded would pass the check for being freed.
    ASSERT_FALSE(played.expired());
    // Its file and the sound library's copy go with it.
    game->OpenScene(Game::Mode::Editor);
    Game::Step(2);
    EXPECT_TRUE(played.expired());
    EXPECT_FALSE(AssetsManager::I().GetAssetData("songSunnyDay", AssetGroup::Audio)->IsLoaded());

    // One that the scene still has stays.
    const std::weak_ptr<AudioClip> again = play();
    AssetsManager::I().FreeUnused();
    EXPECT_FALSE(again.expired());
}

TEST_F(ServedGame, PicturesAndGifsBeyondTheBudgetShowThePlaceholderAndLeavingTheGameFreesThem) {
    server.SignIn();
    // Ten of the largest pictures, and ten GIFs of two tiny images on the largest screen.
    const std::string picture = SamplePng(8192, 4096);
    const std::string gif = GifFile(4096, 4096).Add({.indices = {2}}).Add({.x = 9, .y = 9, .indices = {3}}).Finish();
    std::vector<std::pair<std::string, std::string_view>> assets;
    for (int i = 0; i < 10; ++i) {
        assets.emplace_back(server.AddAsset(picture, "png", "image"), "image");
        assets.emplace_back(server.AddAsset(gif, "gif", "gif"), "gif");
    }
    const auto open = [&] {
        // The index serves as the object's name, by which the placeholders are counted later.
        // Pictures have even numbers and GIFs odd ones, so both kinds compete for the budget from
        // the start.
        for (int i = 0; i < std::ssize(assets); ++i)
            Drop(assets[i].first, std::to_string(i), assets[i].second);
        server.Settle();
        Game::Step();
    };
    const auto leave = [&] {
        game->OpenScene(Game::Mode::Editor);
        Game::Step(2);
    };
    // The first round downloads, and fills the caches of the server in this process.
    const std::size_t usedBefore = PictureBudget::Used();
    open();
    leave();
    EXPECT_EQ(PictureBudget::Used(), usedBefore);
    // Measured after the first round, so that whatever stays cached is part of the baseline and
    // does not count as a leak.
    const double heapBefore = HeapMegabytes();
    PictureBudget::ResetPeak();

    // Must exist before the second round opens, as the messages about refused pictures are logged
    // during it.
    const LogCapture log;
    open();
    std::map<std::string_view, int> placeholders;
    for (int i = 0; i < std::ssize(assets); ++i)
        placeholders[assets[i].second] += ShowsPlaceholder(std::to_string(i).c_str());
    // No more than eight of the twenty fit, and some of each kind are shown.
    EXPECT_GE(placeholders["image"] + placeholders["gif"], 12);
    EXPECT_GT(placeholders["image"], 0);
    EXPECT_GT(placeholders["gif"], 0);
    EXPECT_LT(placeholders["image"] + placeholders["gif"], std::ssize(assets));
    // The peak and not the final use, because the budget must hold while pictures are still being
    // decoded.
    EXPECT_LE(PictureBudget::Peak(), PictureBudget::Limit);
    const double budget = static_cast<double>(PictureBudget::Limit) / (1 << 20);
    // A tenth is allowed for everything on the heap that the budget does not count.
    EXPECT_LT(HeapMegabytes() - heapBefore, budget * 1.1);
    EXPECT_THAT(log.lines, Contains(HasSubstr("is not shown: it needs")));

    leave();
    EXPECT_EQ(PictureBudget::Used(), usedBefore);
    // A few megabytes, far from one of these pictures or GIFs, whatever else the heap holds.
    EXPECT_LT(HeapMegabytes(), heapBefore + 4);
}

} // namespace zavvo
