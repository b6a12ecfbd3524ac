/*
 * Uploads pictures, sounds and animations as a signed-in user and compares what the library, the
 * server, the device's cache and the scene then hold. A file reaches the upload panel through
 * Pick, which puts a ready answer in place of the desktop's file dialog, or through the sticker
 * search, whose replies the tests write themselves. Finish starts the chain of requests and waits
 * until its blocker is gone, after which Mine() lists the user's entries. The test server's
 * network can be told to fail, lose or delay chosen requests, and Mend has to follow before the
 * next case.
 */
#include "behaviours/display/PictureBehavior.h"
#include "behaviours/display/ZSoundBehavior.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/files/Files.h"
#include "platform/system/Desktop.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "services/assets/AssetsManager.h"
#include "services/library/LibraryManager.h"
#include "support/GameBuilder.h"
#include "support/SampleAssets.h"
#include "support/app/AppTest.h"
#include "ui/localization/Localization.h"

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A signed-in user's new project, with the library open.
class Uploads : public AppTest {
protected:
    Uploads() {
        Server();
        Launch({.user = "ada"});
        OpenEditor();
        ui->Settle();
        Press("OrientationPanel/landscape");
        Press("library");
    }

    void Press(const QString& name) {
        ui->Click(name);
        ui->Settle();
    }

    void Pick(const std::string& name, const std::string& bytes) {
        Files::Write(folder.Path() / name, bytes);
        // The path is copied into the callback, which outlives this call and answers at once with
        // the same file until the next Pick replaces it.
        Desktop::Current().pick = [file = folder.Path() / name](const Desktop::Picker&, Desktop::Picked done) {
            done(file);
        };
        Press("pick");
    }

    // Passes at once if no blocker is up, so it belongs after the click that starts a chain. A
    // failed assertion in here leaves this helper but not the test that called it.
    void WaitForChain() {
        ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows("UploadBlocker"); }));
        ui->Settle();
    }

    void Finish() {
        ui->Click("finish");
        WaitForChain();
    }

    // Takes the key of a message and looks for its text in the current language. The key is
    // printed on failure, since the text alone would not tell which one was expected.
    void Dismiss(const std::string& messageKey) {
        EXPECT_TRUE(ui->Shows("MessagePanel/=" + Localized(messageKey))) << messageKey;
        ui->Key(Qt::Key_Return);
        ui->Settle();
        ui->Settle();
    }

    void Edit(const QString& name) {
        // Once this is pressed, a plain press on an entry opens it in the upload panel.
        Press("editUploads");
        Press("entry " + name);
    }

    /// Drags an entry of the open library into the middle of the stage.
    void DropIntoScene(const QString& name) {
        const QString entry = "entry " + name;
        ASSERT_TRUE(ui->StepUntil([&] { return ui->Shows(entry) && !ui->Shows(entry + "/spinner"); }));
        ui->Press(ui->PointOf(entry));
        // Long enough a hold to pick the entry up; a shorter press would count as a click.
        ui->Step(24);
        ui->MoveTo({620, 380});
        ui->Release({620, 380});
        WaitForNetwork();
        ui->Settle();
    }

    /// A reply of the sticker service with the animations at these addresses, of `total` results in all.
    static std::string StickerReply(const std::vector<std::string>& urls, std::size_t total = 0) {
        Json data = Json::array();
        for (const std::string& url : urls) {
            // One address serves as both the animation and its still picture, so a test needs a
            // single upload for each result.
            const Json image{{"url", url}, {"width", 60}, {"height", 30}};
            data.push_back({{"images", {{"fixed_height", image}, {"downsized_still", image}}}});
        }
        // The total is at least the number of results sent: two addresses and no total give 2,
        // while 17 addresses with a total of 18 announce one more to ask for.
        return WriteJson({{"data", data}, {"pagination", {{"total_count", std::max(total, urls.size())}}}});
    }

    static const SpritePtr& SpriteOf(const ZSceneObject& object) {
        return GameBuilder::BehaviorOf<PictureBehavior>(object).SpriteRend()->GetSprite();
    }

    /// Whether the picture in that property comes to differ from the one that it holds now.
    bool Moves(const QString& name, const char* property) {
        const auto shown = [&] { return ui->Get(name).property(property).value<TexturePtr>()->GetImage(); };
        // The first image is taken once, when the lambda is made, and each step compares with it.
        // A picture that stands still makes this wait until StepUntil gives up, and the result is
        // false.
        return ui->StepUntil([&, first = shown()] { return shown() != first; });
    }

    static LibraryManager::Entries Mine() { return LibraryManager::I().GetTypeDataList("uploads"); }

    static HttpResponse Download(const std::string& url) {
        const auto request = std::make_shared<HttpRequest>();
        request->url = url;
        return TestServer::Fetch(request);
    }

    static std::vector<int> SizeOf(const std::string& url) {
        // Decodes what the server really delivers, so the sizes are those of the stored file and
        // not of a copy on the device.
        const Image image = Image::Decode(Download(url).body).value();
        return {image.width, image.height};
    }

    TemporaryFolder folder;
};

TEST_F(Uploads, APictureIsScaledStoredRenamedUsedAndDeleted) {
    Press("upload");
    ui->Shot("upload-empty");
    Pick("cat.png", SamplePng(4000, 3000, {255, 160, 0, 255}));
    ui->ShotAtEverySize("upload-picture");
    ui->Click("finish");
    // Click does not settle as Press does, so the chain is still under way when this picture is
    // taken.
    ui->Shot("upload-progress");
    WaitForChain();
    ASSERT_THAT(Mine(), SizeIs(1));
    const LibraryEntry cat = Mine().front();
    // The width of 4000 becomes 170, and 3000 * 170 / 4000 = 127.5 is cut to 127.
    EXPECT_THAT(SizeOf(cat->iconUrl), ElementsAre(170, 127));
    // Scaled by 1920 / 4000 = 0.48, which makes the height 3000 * 0.48 = 1440.
    EXPECT_THAT(SizeOf(cat->textureUrl), ElementsAre(1920, 1440));
    ui->Shot("upload-library");

    Edit("cat");
    ui->Fill("UploadPanel/name", "Tom");
    Finish();
    ASSERT_THAT(Mine(), SizeIs(1));
    // A new name alone stores no new files: both addresses are those from before the edit.
    EXPECT_EQ(Mine().front()->textureUrl, cat->textureUrl);
    EXPECT_EQ(Mine().front()->iconUrl, cat->iconUrl);

    ASSERT_TRUE(ui->StepUntil([&] { return ui->Shows("entry Tom") && !ui->Shows("entry Tom/spinner"); }));
    ui->Press(ui->PointOf("entry Tom"));
    ui->Step(24);
    ui->MoveTo({620, 380});
    ui->Release({620, 380});
    WaitForNetwork();
    ui->Settle();
    const auto objects = BaseEnvironmentManager::I().SceneObjects();
    ASSERT_THAT(objects, SizeIs(1));
    // Used again after the deletion below, so the object has to stay in the scene when its picture
    // goes.
    const ZBehavior& sprite = *objects.front()->GetBehaviorByClassName("ZSpriteBehavior");
    // The object refers to the picture by its id, which the renaming has left alone.
    EXPECT_EQ(sprite.Get("SpriteUUID").ToText(), cat->id);

    Edit("Tom");
    Press("UploadPanel/delete");
    Press("DeleteAssetPanel/yes");
    ui->Settle();
    WaitForChain();
    EXPECT_THAT(Mine(), IsEmpty());
    EXPECT_EQ(sprite.Get("SpriteUUID").ToText(), "");
}

TEST_F(Uploads, ANewFileReplacesTheOldOneOnTheServerAndTheDevice) {
    // Asks for the asset by its id, as a game would. The callback may come later and writes to a
    // local variable, so the lambda waits for a width before it returns.
    const auto cachedWidth = [&] {
        int width = 0;
        AssetsManager::I().GetAssetData(Mine().at(0)->id, AssetGroup::ImageFull,
                                        [&](const AssetDataPtr& asset) { width = asset->texture2D->Width(); });
        EXPECT_TRUE(ui->StepUntil([&] { return width > 0; }));
        return width;
    };
    Press("upload");
    Pick("cat.png", SamplePng(100, 80));
    Finish();
    // A picture smaller than the limits keeps its size and is not enlarged.
    EXPECT_EQ(cachedWidth(), 100);

    Edit("cat");
    Pick("line.png", SamplePng(1, 4000));
    Finish();
    ASSERT_THAT(Mine(), SizeIs(1));
    // The entry keeps its name although the new file is called "line.png".
    EXPECT_EQ(Mine().front()->name, "cat");
    // At a height of 170 the width would be 170 / 4000, far below one pixel, and is kept at 1 so
    // that there is still a picture.
    EXPECT_THAT(SizeOf(Mine().front()->iconUrl), ElementsAre(1, 170));
    EXPECT_EQ(cachedWidth(), 1);
}

TEST_F(Uploads, ANewSoundOfAnotherKindReplacesTheOldOneOnTheDevice) {
    // The sounds last 2 seconds and 1 second, so the length alone tells whether the old file or
    // the new one came out of the cache.
    const auto cachedSeconds = [&] {
        float seconds = 0;
        AssetsManager::I().GetAssetData(Mine().at(0)->id, AssetGroup::Audio, [&](const AssetDataPtr& asset) {
            seconds = asset->audioClip->sound.Seconds();
        });
        EXPECT_TRUE(ui->StepUntil([&] { return seconds > 0; }));
        return seconds;
    };
    Press("upload");
    Press("tab1");
    Pick("drums.ogg", SampleOgg(2));
    Finish();
    EXPECT_FLOAT_EQ(cachedSeconds(), 2);

    Edit("drums");
    Pick("drums.wav", SampleWav(1));
    Finish();
    EXPECT_FLOAT_EQ(cachedSeconds(), 1);
}

TEST_F(Uploads, EachKindAsksInItsOwnWindowBeforeItIsDeleted) {
    const std::tuple<const char*, const char*, std::string, const char*> kinds[] = {
        {"tab0", "cat.png", SamplePng(40, 30), "DeleteAssetPanel"},
        {"tab1", "drums.wav", SampleWav(1), "DeleteAudioAssetPanel"},
        {"tab2", "dance.gif", SampleGif(2), "DeleteGifAssetPanel"},
    };
    for (const auto& [tab, file, bytes, window] : kinds) {
        SCOPED_TRACE(window);
        Press("upload");
        Press(tab);
        Pick(file, bytes);
        Finish();
        ASSERT_THAT(Mine(), SizeIs(1));

        // An entry is named after its file without the extension: "cat.png" becomes "cat".
        Edit(QString::fromStdString(std::filesystem::path(file).stem()));
        Press("UploadPanel/delete");
        EXPECT_FALSE(ui->Shows("YesNoPanel"));
        EXPECT_EQ(ui->TextOf(QString(window) + "/yes"), Localized("btn_delete").toStdString());
        Press(QString(window) + "/yes");
        WaitForChain();
        // Leaves the library empty for the next kind, whose check for a single entry depends on
        // it.
        EXPECT_THAT(Mine(), IsEmpty());
    }
}

TEST_F(Uploads, AFailedStepSaysSoAndTryingAgainMakesOneAsset) {
    Press("upload");
    // Picked once for all the tries: the panel keeps the file and what has been achieved when a
    // step fails.
    Pick("cat.png", SamplePng(100, 80));
    // `spared` is how many matching requests are still answered properly before the failure. With
    // `answerLost` the request gets through and its reply does not, so the server may know more
    // than the application.
    struct Failure {
        const char* request;
        int spared = 0;
        bool answerLost = false;
    };
    // Each try goes on where the one before stopped: the policies and the uploads of the thumbnail and the picture,
    // then the record, whose answer the last try loses.
    const Failure failures[] = {{"GET /signed_policies"}, {"POST /zavvo/"}, {"GET /signed_policies", 1},
                                {"POST /zavvo/"},         {"POST /assets"}, {"POST /assets", 0, true}};
    for (const auto& [request, spared, answerLost] : failures) {
        SCOPED_TRACE(request);
        answerLost ? Server().network.Lose(request) : Server().network.Answer(request, 500, "{}", spared);
        Finish();
        Dismiss("dsc_upload_failed");
        // Takes the failure away again, so that the next try meets no other than its own. The list
        // of requests is kept for the count at the end.
        Server().network.Mend();
        EXPECT_FALSE(ui->Shows("UploadBlocker"));
    }
    // The server has already made the record whose answer was lost, so this last try has to arrive
    // at that one and not add a second.
    Finish();
    EXPECT_THAT(Mine(), SizeIs(1));
    EXPECT_EQ(Mine().front()->name, "cat");
    // P a policy and U an upload, tried as P, PU, PUP, PU and PU: no file was stored twice.
    std::string steps;
    for (const std::string& line : Server().network.Requests())
        steps += line.starts_with("GET /signed_policies") ? "P" : line.starts_with("POST /zavvo/") ? "U" : "";
    // In turn: the thumbnail's policy fails; it is given but the upload fails; the thumbnail is
    // stored and the picture's policy fails; the picture's upload fails; the picture is stored and
    // the record fails. A policy is asked for again after a failed upload. The last two tries add
    // no letter, as both files are stored by then.
    EXPECT_EQ(steps, "PPUPUPPUPU");
}

TEST_F(Uploads, OthersPlayWithAnUploadedPictureButDoNotFindItInTheirLibrary) {
    Press("upload");
    Pick("cat.png", SamplePng(100, 80));
    Finish();
    ASSERT_THAT(Mine(), SizeIs(1));
    // Puts the picture into the scene by its id, without the library, since dragging is not the
    // point here.
    GameBuilder::Scene().AddObjectToWorldWithUUIDAndPos(Mine().front()->id, "Cat", {0, 0}, "image");
    WaitForNetwork();
    ApiDataZavvo game = ApiDataZavvo::Create(ApiDataZavvoHeader("Cat", ""));
    game.header->Bitmap = SamplePng(320, 240);
    game.data = GameBuilder::Save();
    Quit();

    Launch({.link = LinkTo(Publish("ada", game)), .user = "bea"});
    ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
    WaitForNetwork();
    const auto objects = BaseEnvironmentManager::I().SceneObjects();
    ASSERT_THAT(objects, SizeIs(1));
    // The width of the uploaded picture, so the second user's game has loaded the first user's
    // file.
    EXPECT_EQ(SpriteOf(*objects.front())->texture->Width(), 100);
    // Mine() asks for the uploads of whoever is signed in, which is "bea" since the second launch.
    EXPECT_THAT(Mine(), IsEmpty());
}

TEST_F(Uploads, OnlyAValidPickOfThisOpeningIsKept) {
    Press("upload");
    // A proper picture, cancelled before it is stored. If it outlived the panel, "finish" would be
    // enabled in the first row below, whose own file is refused.
    Pick("cat.png", SamplePng(10, 10));
    Press("UploadPanel/cancel");
    Press("library");
    Press("upload");

    // The rows are the tab, the file, its content and the message expected. The names have fitting
    // extensions, so it is the content that is refused. "huge.gif" is a small file that declares
    // 60000 by 60000 pixels.
    const std::tuple<const char*, const char*, std::string, const char*> rows[] = {
        {"tab0", "fake.png", "not a picture", "dsc_upload_not_picture"},
        {"tab1", "fake.wav", "not a sound", "dsc_audio_mp3_error"},
        {"tab1", "long.wav", SampleWav(120), "dsc_audio_file_too_big"},
        {"tab2", "fake.gif", SamplePng(10, 10), "dsc_upload_not_gif"},
        {"tab2", "huge.gif", GifFile(60000, 60000).Add({.indices = {1}}).Finish(), "dsc_upload_not_gif"},
    };
    for (const auto& [tab, name, bytes, message] : rows) {
        Press(tab);
        Pick(name, bytes);
        Dismiss(message);
        EXPECT_FALSE(ui->Get("finish").isEnabled()) << name;
    }
}

TEST_F(Uploads, ASoundIsHeardFirstStoredAsItIsAndPlayedInAGame) {
    const std::tuple<const char*, std::string, const char*, float> sounds[] = {
        {"drums.wav", SampleWav(10), "audio/wav", 10.f},
        {"bells.ogg", SampleOgg(2), "audio/ogg", 2.f},
    };
    for (const auto& [file, bytes, contentType, seconds] : sounds) {
        SCOPED_TRACE(file);
        Press("upload");
        Press("tab1");
        Pick(file, bytes);
        ui->Click("listen");
        EXPECT_EQ(ui->TextOf("listen"), "Stop");
        ui->ShotAtEverySize("upload-sound");
        Finish();
        const std::string name = std::filesystem::path(file).stem();
        // The first sound is still there in the second pass, so the entry is found by name. The
        // list is kept in a variable because `mine` refers to an element of it.
        const LibraryManager::Entries entries = Mine();
        const auto found = std::ranges::find(entries, name, &LibraryDataCommon::name);
        ASSERT_NE(found, entries.end());
        const LibraryEntry& mine = *found;
        EXPECT_TRUE(ui->Shows("entry " + QString::fromStdString(name)));
        const HttpResponse stored = Download(mine->textureUrl);
        EXPECT_EQ(stored.contentType, contentType);
        // Compared as a bool, so that a failure does not print a whole sound.
        EXPECT_TRUE(stored.body == bytes);

        ZSceneObject& player = GameBuilder::Add(name + " player");
        auto& sound = GameBuilder::Give<ZSoundBehavior>(player, "ZSoundBehavior",
                                                        {{"SoundName", Value(name)}, {"AudioUUID", Value(mine->id)}});
        GameBuilder::AtStart().Do(sound, "PlaySound");
        // The clip loads in the background, and playing before it has arrived would not test the
        // sound.
        ASSERT_TRUE(ui->StepUntil([&] { return sound.Clip() != nullptr; }));
        EXPECT_NEAR(sound.Clip()->sound.Seconds(), seconds, 0.01);
        Press("play");
        EXPECT_TRUE(sound.CurrentAudioData().Source->IsPlaying());
        Press("stop");
        // The next pass begins with "upload" in the library, which playing has closed.
        Press("library");
    }
}

TEST_F(Uploads, AStickerIsFoundAndStoredByteForByte) {
    const auto cells = [&] { return ui->Get("stickerGrid").property("count").toInt(); };
    Press("stickers");
    WaitForNetwork();
    ui->Settle();
    EXPECT_THAT(Server().network.Requests("/v1/stickers/trending"),
                ElementsAre(HasSubstr("limit=128&offset=0&rating=g")));
    // The server is asked for up to 128 results, but the grid starts with 16 and adds more when it
    // is scrolled.
    EXPECT_EQ(cells(), 16);
    ui->ShotAtEverySize("stickers");
    ui->Wheel(ui->PointOf("stickerGrid"), -10);
    ASSERT_TRUE(ui->StepUntil([&] { return cells() > 16; }));
    WaitForNetwork();
    ui->Settle();
    EXPECT_FALSE(ui->Shows("loadMore")) << "The server has no more";

    // The same animation at 18 addresses, 17 of which come first.
    const std::string dance = TestServer::Upload(SampleGif(2, 10), "gif");
    std::vector<std::string> results;
    // The addresses differ in their query alone, "?0" to "?17", which is enough to make them
    // separate results.
    for (int i = 0; i < 18; ++i)
        results.push_back(dance + "?" + std::to_string(i));
    Server().network.Answer("q=dance&limit=128&offset=0&", 200, StickerReply({results.begin(), results.end() - 1}, 18));
    Server().network.Answer("q=dance&limit=128&offset=17&", 200, StickerReply({results.back()}, 18));
    ui->Fill("LibrarySelectGifPanel/search", "dance");
    ui->Key(Qt::Key_Return);
    WaitForNetwork();
    ui->Settle();
    // First 16 of the 17 results received, then 17 after scrolling. As the total is 18, "loadMore"
    // shows and asks from offset 17 for the last one.
    EXPECT_EQ(cells(), 16);
    ui->Wheel(ui->PointOf("stickerGrid"), -10);
    ASSERT_TRUE(ui->WaitFor("loadMore"));
    EXPECT_EQ(cells(), 17);
    Press("loadMore");
    WaitForNetwork();
    ui->Settle();
    EXPECT_EQ(cells(), 18);
    EXPECT_FALSE(ui->Shows("loadMore"));
    Server().network.Mend();

    // The first search is still under way when the second is entered.
    const std::string gif = SampleGif(3);
    const std::string url = TestServer::Upload(gif, "gif");
    Server().network.Delay("q=a&");
    // The space and the "&" have to be encoded, or the "&" would end the parameter after "cat".
    // The reply holds the same address twice, which makes one cell.
    Server().network.Answer("q=cat%20%26%20dog&", 200, StickerReply({url, url}));
    for (const char* text : {"a", "cat & dog"}) {
        ui->Fill("LibrarySelectGifPanel/search", text);
        ui->Key(Qt::Key_Return);
    }
    ASSERT_TRUE(ui->StepUntil([&] { return cells() > 0; }));
    Server().network.Mend();
    WaitForNetwork();
    // By now the network is quiet again, and the delayed search for "a" has not replaced the
    // results of the later one.
    EXPECT_EQ(cells(), 1);

    Press("sticker");
    // The picture in the cell changes by itself, so the animation runs and is not a still.
    EXPECT_TRUE(Moves("sticker", "picture"));
    ui->Click("LibrarySelectGifPanel/select");
    ASSERT_TRUE(ui->WaitFor("finish"));
    ui->Settle();
    ui->ShotAtEverySize("upload-gif");
    Press("watch");
    EXPECT_TRUE(Moves("largeGif", "source"));
    ui->Shot("upload-watch");
    Press("LibraryGifPreviewPanel/close");
    Finish();
    ASSERT_THAT(Mine(), SizeIs(1));
    const HttpResponse stored = Download(Mine().front()->textureUrl);
    EXPECT_EQ(stored.contentType, "image/gif");
    // The animation is stored as it came from the service, without being encoded again.
    EXPECT_TRUE(stored.body == gif);

    // The name that a sticker gets when none is typed.
    DropIntoScene("GiphyGif");
    const auto objects = BaseEnvironmentManager::I().SceneObjects();
    ASSERT_THAT(objects, SizeIs(1));
    Press("play");
    const auto frame = [&] { return SpriteOf(*objects.front())->texture->GetImage(); };
    // Keeps the first frame seen during play and waits for another one on the object itself.
    EXPECT_TRUE(ui->StepUntil([&, first = frame()] { return frame() != first; }));
}

} // namespace
} // namespace zavvo
