/*
 * Loads pictures, GIFs, sounds and project covers through the assets manager and checks when the
 * answer comes from the cache folder, when from the test server, and how a load ends if neither
 * can give it. LoadAnew forgets the asset in memory, loads it again and notes the outcome in
 * answers, while Cache plants a file of a chosen age. Tests of failing loads break the network
 * first and mend it before they expect new data from the server.
 */
#include "services/assets/AssetsManager.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/assets/AssetsLoader.h"
#include "services/assets/AssetsLoadingQueue.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SampleAssets.h"
#include "support/TimeZone.h"
#include "support/server/TestServer.h"

namespace zavvo {
namespace {

using enum AssetGroup;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class Assets : public EngineTest {
protected:
    /// Notes each answer as "data", "failed" or "unknown".
    AssetCallback Note() {
        // Null has to be tested before IsLoaded is asked. It stands for an asset that does not
        // exist, which is a different outcome from one that could not be loaded.
        return [this](const AssetDataPtr& asset) {
            answers.push_back(!asset ? "unknown" : asset->IsLoaded() ? "data" : "failed");
        };
    }

    /// As the next run of the application would.
    AssetDataPtr LoadAnew(const std::string& key, AssetGroup group, const std::optional<std::string>& id = {}) {
        // Without this the entry in memory would answer and neither the cache nor the server would
        // be tried.
        assets.ClearAssetData(key, group);
        assets.GetAssetData(key, group, Note(), id);
        server.Settle();
        // Asks without a callback, so the finished asset is returned and no second note is added
        // to answers.
        return assets.GetAssetData(key, group);
    }

    static void Cache(const std::string& file, const std::string& bytes, std::chrono::minutes fromNow = {}) {
        Files::Write(Paths::Data() / file, bytes);
        // Set after the write, which would itself put the time back to now. A negative fromNow
        // makes the file older.
        fs::last_write_time(Paths::Data() / file, fs::file_time_type::clock::now() + fromNow);
    }

    TestServer server;
    AssetsManager& assets = AssetsManager::I();
    std::vector<std::string> answers;
};

} // namespace

TEST_F(Assets, ACachedFileIsUsedWhileItIsNewerThanTheAssetInEveryTimeZone) {
    using namespace std::chrono_literals;
    // In POSIX notation JST-9 is nine hours ahead of UTC and PST8 eight hours behind. Both are far
    // more than the 30 minutes used below, so mistaking local time for UTC would turn one of the
    // outcomes round.
    for (const char* name : {"JST-9", "PST8"}) {
        const TimeZone zone(name);
        Cache("image_full/coin.png", SamplePng(7, 7), 30min);
        // The starter coin is not 7 wide, so the width tells the planted file from the server's.
        EXPECT_EQ(LoadAnew("coin", ImageFull)->texture2D->Width(), 7) << name;
        Cache("image_full/coin.png", SamplePng(7, 7), -30min);
        EXPECT_NE(LoadAnew("coin", ImageFull)->texture2D->Width(), 7) << name;
        // The outdated file has also been replaced on disk, byte for byte, by the one loaded.
        EXPECT_EQ(Files::Read(Paths::Data() / "image_full/coin.png"),
                  Files::Read(Paths::Share() / "starter/files/coin.png"));
    }

    // New enough to be used but impossible to decode, so the load has to get past it to the real
    // file.
    Cache("gif/stickerBoom.gif", "damaged", 30min);
    EXPECT_TRUE(LoadAnew("stickerBoom", Gif)->IsLoaded());
    EXPECT_LT(LoadAnew("backgroundSky", ImagePreview)->texture2D->Width(), 500);
}

TEST_F(Assets, AGamesPictureIsDecodedAgainFromItsOwnBytesOnceItsPixelsAreFreed) {
    const TexturePtr coin = LoadAnew("coin", ImageFull)->texture2D;
    const Image original = Image::Decode(Files::Read(Paths::Share() / "starter/files/coin.png").value()).value();
    ASSERT_EQ(coin->GetImage(), original);
    coin->FreePixels();
    EXPECT_FALSE(coin->HoldsPixels());
    // Not from the cache, which may be emptied while the game plays.
    AssetsLoader::ClearAssetCache();
    EXPECT_EQ(coin->GetImage(), original);
}

TEST_F(Assets, EveryLoadEndsInOneCallbackAndUsesWhatIsCached) {
    const std::tuple<std::string, AssetGroup, std::string, std::string> kinds[] = {
        {"coin", ImageFull, "image_full/coin.png", SamplePng(7, 7)},
        {"stickerBoom", Gif, "gif/stickerBoom.gif", SampleGif(2)},
        {"songSunnyDay", Audio, "audio/songSunnyDay.wav", SampleWav()}};
    // A listing in the normal form whose picture address points at a local file. It must end as a
    // failure and not be read from the disk.
    const Json localFile = {{"objects", {{{"payload", R"({"texture_url": "file:///etc/passwd"})"}}}}};
    const std::function<void()> faults[] = {
        [&] { server.network.Drop(); }, [&] { server.network.Answer("/assets?", 500); },
        [&] { server.network.Answer("/assets?", 200, "<html>Welcome to our network</html>"); },
        [&] { server.network.Answer("/assets?", 200, localFile.dump()); }, [&] { server.network.Answer("", 404); }};

    for (const auto& [id, group, file, bytes] : kinds) {
        for (const auto& fault : faults) {
            fault();
            LoadAnew(id, group);
            // A failed load can leave its request waiting to be sent again, and a later success
            // would then add an answer to the ones counted here.
            RequestQueue::I().RemoveAll();
            // The fault is still in force, so the "data" that follows can come only from this
            // file.
            Cache(file, bytes);
            LoadAnew(id, group);
            // The exchange empties answers for the next round, and the pointer difference prints
            // the index of the fault, from 0 to 4.
            EXPECT_THAT(std::exchange(answers, {}), ElementsAre("failed", "data")) << id << " " << &fault - faults;
            EXPECT_FALSE(RequestQueue::I().IsHasRequests());
            // Otherwise the first load of the next round would find this file and not fail.
            AssetsLoader::ClearAssetCache();
            server.network.Mend();
        }
        // The network is mended by now, so the server itself says that it has no such asset.
        LoadAnew("nobody", group);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("unknown"));
    }
}

TEST_F(Assets, AResendMakesUpForAFailureButAProjectCountsEachAssetOnce) {
    server.network.Answer("/assets?", 503);
    int counted = 0;
    assets.GetAssetData("coin", ImageFull, Note());
    // The entry with an empty id is counted too, which makes three, and coin is shared with the
    // load already begun above.
    assets.GetAssetsData({{"coin", ImageFull}, {"", Gif}, {"stickerBoom", Gif}}, [&](auto&) { ++counted; });
    server.Settle();
    // Sent again while the server still answers 503: this adds neither a second "failed" nor
    // another count.
    RequestQueue::I().Send();
    server.Settle();
    EXPECT_THAT(answers, ElementsAre("failed"));
    EXPECT_EQ(counted, 3);

    server.network.Mend();
    assets.GetAssetData("coin", ImageFull, Note());
    Step();
    server.Settle();
    // Two calls were made with Note and three answers came, so a callback that has heard "failed"
    // can be called again with the data. The project's count stays at 3.
    EXPECT_THAT(answers, ElementsAre("failed", "data", "data"));
    EXPECT_EQ(counted, 3);
}

TEST_F(Assets, ALoadEndsWhenTheRequestQueueIsEmptiedOrTheDeviceIsOffline) {
    assets.GetAssetData("coin", ImageFull, Note());
    // No answer has arrived yet, and the load must still end and not wait for ever.
    RequestQueue::I().RemoveAll();
    Step();
    server.Settle();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("failed"));

    server.network.Drop();
    ConnectionProxy::I().Init(1000, 1);
    server.Settle();
    Cache("image_full/coin.png", SamplePng(7, 7));
    assets.GetAssetData("coin", ImageFull, Note());
    assets.GetAssetData("key", ImageFull, Note());
    // Nothing is settled or stepped after the two calls, so both callbacks must have run before
    // GetAssetData returned: coin from its file, key as a failure at once.
    EXPECT_THAT(answers, ElementsAre("data", "failed"));
}

TEST_F(Assets, TheQueueStartsFourLoadsAtATimeAndEachOnce) {
    AssetsLoadingQueue& queue = AssetsLoadingQueue::I();
    const auto started = [&] {
        std::vector<std::string> ids = {"coin", "key", "door", "flag", "wheel", "ladder", "spikes"};
        // An id counts as started once the manager has an entry for it. What is left keeps the
        // order of the list above, not the order of starting.
        std::erase_if(ids, [&](const std::string& id) { return !assets.GetAssetData(id, ImagePreview); });
        return ids;
    };
    for (const char* id : {"coin", "coin", "key", "door", "flag", "wheel", "ladder"})
        queue.AddAssetDataToQueue(id, ImagePreview, false);
    // The last argument puts it ahead of those already waiting: it gets one of the four places,
    // while flag, queued before it, does not.
    queue.AddAssetDataToQueue("spikes", ImagePreview, true);
    queue.DelAssetDataFromQueue("wheel", ImagePreview);

    server.network.Answer("coin", 500);
    Step(20);
    EXPECT_THAT(started(), ElementsAre("coin", "key", "door", "spikes"));
    server.Settle();
    Step(4);
    // The two still waiting have started, and wheel, taken out of the queue before its turn, has
    // not.
    EXPECT_THAT(started(), ElementsAre("coin", "key", "door", "flag", "ladder", "spikes"));
}

TEST_F(Assets, CoversAreCachedOnlyForTheUsersOwnProjects) {
    server.SignIn();
    const std::string url = server.Upload(SamplePng(32, 24), "png");
    EXPECT_TRUE(LoadAnew(url, ProjectPreview, "p1")->IsLoaded());
    EXPECT_TRUE(LoadAnew(url, OwnProjectPreview, "p1")->IsLoaded());
    // The cover loaded as ProjectPreview has left no folder on the disk.
    EXPECT_FALSE(fs::exists(Paths::Data() / "project_preview"));

    server.process.Stop();
    Cache("temp_preview/My game.png", SamplePng(32, 24));
    // With the server stopped, this can come only from the file cached under the id p1.
    EXPECT_TRUE(LoadAnew(url, OwnProjectPreview, "p1")->IsLoaded());
    AssetsLoader::ClearAssetCache();
    EXPECT_FALSE(AssetsManager::AssetCached("p1", OwnProjectPreview, "png"));
    // Clearing the cache removed the cover of p1 but spared temp_preview, and no server is there
    // to give the picture again.
    EXPECT_TRUE(LoadAnew("My game", TempPreview)->IsLoaded());
}

TEST_F(Assets, AStrangersIdNeverLeavesTheCache) {
    server.SignIn();
    const LogCapture log;
    // Lies directly in the data folder, where "../secret" leads from any cache folder inside it.
    Cache("secret.png", SamplePng(7, 7));
    // On POSIX systems a path through a missing folder does not resolve, so without it "../secret"
    // would fail for the wrong reason.
    fs::create_directories(Paths::Data() / "my_project_preview");
    const std::string before = Files::Read(Paths::Data() / "secret.png").value();

    EXPECT_FALSE(LoadAnew("../secret", TempPreview)->IsLoaded());
    // A width of 9 is the uploaded picture, while 7 would be the planted one.
    EXPECT_EQ(LoadAnew(server.Upload(SamplePng(9, 9), "png"), OwnProjectPreview, "../secret")->texture2D->Width(), 9);
    AssetsManager::ClearCache("../secret", OwnProjectPreview, "png");
    // Fails if the load above wrote through the id or ClearCache deleted through it.
    EXPECT_EQ(Files::Read(Paths::Data() / "secret.png"), before);
}

TEST_F(Assets, ASoundIsCachedInOneFileNamedForItsContent) {
    // Half an hour old and so outdated: the load fetches the server's sound, which is an ogg, and
    // the wav must not stay beside it.
    Cache("audio/songSunnyDay.wav", SampleWav(), std::chrono::minutes(-30));
    EXPECT_GT(LoadAnew("songSunnyDay", Audio)->audioClip->sound.Seconds(), 20);
    EXPECT_TRUE(AssetsManager::AssetCached("songSunnyDay", Audio, "ogg"));
    EXPECT_FALSE(AssetsManager::AssetCached("songSunnyDay", Audio, "wav"));

    // Answered without a request to the server. The name loses its "sfx-" and its other hyphen
    // becomes a space.
    EXPECT_EQ(LoadAnew("sfx-power-up", Audio)->audioClip->name, "power up");
    EXPECT_THAT(server.network.Requests("sfx-"), IsEmpty());
}

TEST_F(Assets, AProjectCanBeShownOfflineWhenItsPicturesAreCached) {
    // Empty files will do, because the check asks whether a file is there and not whether it can
    // be decoded.
    Cache("image_full/a.png", "");
    Cache("gif/b.gif", "");
    const auto check = [](const std::string& id, const std::string& type, const std::string& scene = "One") {
        const Json listed = Json::array({{{"Asset UUID", id}, {"Asset Type", type}}});
        const Json scenes = Json::array({{{"Scene Name", scene}, {"Assets", listed}}});
        return AssetsManager::CheckCache({.data = Json{{"Starting Scene", "One"}, {"Scenes", scenes}}.dump()});
    };
    // A sound passes with no file in the cache, and so does a sprite with an empty id.
    EXPECT_TRUE(check("a", "Sprite") && check("b", "Gif") && check("c", "Sound") && check("", "Sprite"));
    // In turn: a file that lies in the other type's folder, twice, a starting scene that is not
    // among the scenes, and an unknown type.
    EXPECT_FALSE(check("b", "Sprite") || check("a", "Gif") || check("a", "Sprite", "Two") || check("a", "Film"));
    EXPECT_FALSE(AssetsManager::CheckCache({.data = "{"}));
}

} // namespace zavvo
