/*
 * Runs the library against a test server, whose pending replies are dealt with when `Settle` is
 * called. The fixture registers a class with a shelf, starts the content services and counts the
 * library's updates; its `Load` asks for the lists and waits until they have arrived. From there
 * the tests filter the lists, sign a user in and out, break the server's answers and damage
 * library.txt, the saved copy, and read much of the outcome through `Ids`.
 */
#include "services/library/LibraryManager.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/ZBehavior.h"
#include "services/ContentServices.h"
#include "services/api/UserData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SampleAssets.h"
#include "support/server/TestServer.h"

namespace zavvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The library offers the classes that declare a shelf.
class Shelved final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "SampleShelved",
                                                     .name = "Shelved",
                                                     .version = {1, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_drag.png",
                                                     .shelf = {.category = "Movement"}};

private:
    void BehaviorSetup() override { Identify(); }
};

class Library : public EngineTest {
protected:
    // Bases and members are built before this body runs, so the engine and the server already
    // exist when the services start.
    Library() {
        ComponentHelper::Register<Shelved>();
        ContentServices::Start();
        library.OnLibraryUpdated.Subscribe([this] { ++updates; });
    }

    void Load() {
        library.Load();
        server.Settle();
    }

    // Without a category it lists the whole type. The library's own order is kept, and the
    // `ElementsAre` checks depend on it.
    std::vector<std::string> Ids(std::string_view type, std::string_view category = {}) const {
        std::vector<std::string> ids;
        for (const auto& entry :
             category.empty() ? library.GetTypeDataList(type) : library.GetCategoryDataList(type, category))
            ids.push_back(entry->id);
        return ids;
    }

    TestServer server;
    LibraryManager& library = LibraryManager::I();
    // Goes up once for each settled `Load`, even when the server's answer was unusable.
    int updates = 0;
};

} // namespace

TEST_F(Library, ListsTheServersAssetsAndTheBuiltInOnesAndSearchesThem) {
    Load();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(library.GetTypesList(),
                IsSupersetOf({"image", "shape", "background", "gif", "sfx", "music", "behavior"}));
    EXPECT_EQ(library.GetTypesList().front(), "uploads");
    EXPECT_EQ(library.GetCategoriesList("uploads").size(), 5);
    EXPECT_EQ(library.GetCategoriesList("sfx").back(), "Songs");
    EXPECT_EQ(library.GetAssetCountForCategory("music", "Songs"), 4);
    EXPECT_EQ(library.GetTypeDataList("gif").at(0)->className, "ZGifBehavior");
    // The expression has to match the whole address and `[^.]+` admits no dot, so an icon that
    // kept its extension, as in "Behaviors/b_drag.png", would fail.
    EXPECT_THAT(library.GetTypeDataList("behavior").at(0)->iconUrl, testing::MatchesRegex("Textures Imported/[^.]+"));

    // The search ignores case and accepts an unfinished word, so "SUNNY d" finds songSunnyDay.
    library.SetFilter("SUNNY d", std::nullopt, true, "music");
    EXPECT_THAT(Ids("music"), ElementsAre("songSunnyDay"));
    EXPECT_EQ(library.GetAssetCountForType("image"), 0);
    // Owners are found whatever the filter is: it has just brought the images down to 0, and coin
    // is one of them.
    EXPECT_NE(library.GetOwnerForUUID("coin"), "");
    // Uploads stay in front although the names leave them out, and a name that fits no type adds
    // nothing.
    library.SetFilter("", LibraryManager::Names{"gif", "nothing"}, true);
    EXPECT_THAT(library.GetTypesList(), ElementsAre("uploads", "gif"));
}

TEST_F(Library, FilesUploadsByKindAndDropsThemAtSignOut) {
    server.SignIn();
    Load();
    const std::string image = server.AddAsset(SamplePng(4, 4), "png", "image");
    const std::string back = server.AddAsset(SamplePng(4, 4), "png", "background");
    const std::string gif = server.AddAsset(SampleGif(1), "gif", "gif");
    const std::string sfx = server.AddAsset(SampleWav(0.1f), "wav", "sfx");
    const std::string music = server.AddAsset(SampleWav(0.1f), "wav", "music");
    // The second round fetches the same five assets again, which must neither double them nor add
    // a second "uploads" type.
    for (int time = 0; time < 2; ++time) {
        library.UpdateUserSpritesData();
        server.Settle();
    }
    // The order is not that of uploading: the GIF was added third and is listed last.
    EXPECT_THAT(Ids("uploads"), ElementsAre(image, back, sfx, music, gif));
    EXPECT_EQ(std::ranges::count(library.GetTypesList(), "uploads"), 1);

    // A list that was asked for before the sign-out arrives after it.
    library.Load();
    // The reply to the `Load` above is still pending here, as nothing has settled since. It was
    // requested for the signed-in user, so keeping all of it would bring the uploads back.
    UserData::I().ResetUser();
    server.Settle();
    EXPECT_THAT(Ids("image"), Contains("coin"));
    EXPECT_EQ(library.GetOwnerForUUID(image), "");
    // The saved copy is checked too, because a later failed load would list whatever it holds.
    EXPECT_THAT(Files::Read(Paths::Data() / "library.txt").value(), Not(testing::HasSubstr(image)));
}

TEST_F(Library, FallsBackOnItsSavedCopyAndNeverSpoilsIt) {
    Load();
    const auto types = library.GetTypesList();
    const auto images = Ids("image");
    const auto saved = Files::Read(Paths::Data() / "library.txt");

    // One answer fails by its status, the other has a good status but a body that is not JSON.
    // Neither may change the lists or overwrite the saved copy.
    for (const auto& [status, body] : {std::pair(500, "{}"), {200, "<html>"}}) {
        server.network.Answer("/assets", status, body);
        Load();
        EXPECT_EQ(library.GetTypesList(), types);
        EXPECT_EQ(Ids("image"), images);
        EXPECT_EQ(Files::Read(Paths::Data() / "library.txt"), saved);
    }

    const LogCapture log;
    // The "<html>" answer still stands, so with half a file left there is no source for the
    // images. The sound sfx-bump needs neither of the two.
    Files::Write(Paths::Data() / "library.txt", saved->substr(0, saved->size() / 2));
    Load();
    EXPECT_THAT(Ids("image"), IsEmpty());
    EXPECT_THAT(Ids("sfx"), Contains("sfx-bump"));
    // Four loads make four updates: one good, two with bad answers and one with the damaged copy.
    EXPECT_EQ(updates, 4);
}

TEST_F(Library, OffersOfflineOnlyWhatTheDeviceHolds) {
    Load();
    // An image needs both its full and its preview file: coin has the two, key lacks the full one
    // and door the preview. A song or a GIF needs just one file.
    for (const char* file : {"image_full/coin.png", "image_preview/coin.png", "image_preview/key.png",
                             "image_full/door.png", "audio/songSunnyDay.ogg", "gif/stickerBoom.gif"})
        Files::Write(Paths::Data() / file, "");
    library.SetFilter("", std::nullopt, false);
    EXPECT_THAT(Ids("image"), ElementsAre("coin"));
    EXPECT_THAT(Ids("music"), ElementsAre("songSunnyDay"));
    EXPECT_THAT(Ids("gif"), ElementsAre("stickerBoom"));
    EXPECT_THAT(Ids("behavior"), Not(IsEmpty()));
}

} // namespace zavvo
