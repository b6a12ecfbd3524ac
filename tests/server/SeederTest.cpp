/*
 * Checks what the server makes of the manifests in its share folder when it starts: library
 * assets, stickers, sample games and the tabs that show them. A test writes files and entries with
 * Asset or Game, passes the entries to Seed, which writes the manifest and restarts the server,
 * and then reads the lists over HTTP. Data outlives the restart, so seeding again shows how
 * existing entries are updated, dropped or brought back. The last test leaves the fixture aside
 * and loads the content that ships with the program.
 */
#include "ServerFixture.h"

namespace zavvo::server {
namespace {

// Names no order, so the tests see the server's own: one manifest after another, and within each
// the order of its entries.
const std::string Library = "/assets?user.href$in=" + std::string(LibraryAccountHref) + "&_limit=5000&_skip=0";
const std::string Tabs = "/tabs?_limit=50&_sort=-weight&environments_list=app:planet_zavvo";

class ServerSeed : public ServerFixture {
protected:
    // Writes the picture and preview as well as returning the entry. A second call for the same id
    // puts the files back to their first content, so a test that has changed a file must reuse the
    // entry it already holds.
    Json Asset(const std::string& id, const std::string& type = "image") {
        WriteFile("share/starter/files/" + id + ".png", id + " picture");
        WriteFile("share/starter/previews/" + id + ".png", id + " preview");
        return {{"id", id},
                {"name", id},
                {"asset_type", type},
                {"categories", List({"Pets", "Heroes"})},
                {"file", "files/" + id + ".png"},
                {"preview", "previews/" + id + ".png"}};
    }

    // Like Asset, writes the files anew at each call. The paths in the entry are relative to the
    // folder of the samples manifest.
    Json Game(const std::string& id, const Json& tabs) {
        WriteFile("share/samples/" + id + ".json", "[1]");
        WriteFile("share/samples/" + id + ".png", id + " cover");
        return {{"id", id},
                {"name", id},
                {"instructions", "Jump!"},
                {"document", id + ".json"},
                {"cover", id + ".png"},
                {"tabs", tabs},
                {"leaderboard_type", "time"}};
    }

    // Replaces one manifest and leaves the others in place. The clock moves on by a minute first,
    // so that an entry changed by this start gets a later time than before. The restart is what
    // makes the server read the folder again.
    void Seed(const std::string& manifest, const char* list, const Json& entries) {
        WriteFile("share/" + manifest, Json{{list, entries}}.dump());
        now += 60;
        Restart();
    }
};

TEST_F(ServerSeed, AnEmptyShareFolderStillGivesAllThatStartUpWaitsFor) {
    // The seven tabs and their order do not come from the share folder, which has no manifest
    // here.
    EXPECT_EQ(Each("/name", Tabs), List({"Featured", "New", "Adventure", "Arcade", "Space", "Racing", "Toys"}));
    EXPECT_EQ(Objects("/placements?tab.href=/tabs/featured&_sort=-weight"), List({}));
    EXPECT_EQ(Each("/version", "/client_version?client=android&_access_token="), List({211}));
    EXPECT_EQ(Each("/url", "/users"), List({LibraryAccountHref}));
    for (const char* page : {"/", "/terms", "/privacy", "/learn", "/forgot-password", "/settings", "/integration",
                             "/hc/en-us", "/hc/en-us/community/posts", "/arduino"})
        EXPECT_THAT(Get(page).body, testing::HasSubstr("<h1>")) << page;
    EXPECT_THAT(Get("/learn").body,
                testing::HasSubstr("To stretch it, only wider or only\ntaller, hold the left Ctrl key"));
}

TEST_F(ServerSeed, LibraryFollowsItsManifests) {
    const Json dog = Asset("dog");
    const Json cat = Asset("cat");
    // Music is seeded first, yet the art has to come first in the library. The order does not
    // depend on which manifest arrived earlier.
    Seed("starter/music.json", "assets", List({Asset("tune", "music")}));
    Seed("starter/art.json", "assets", List({dog, cat}));
    EXPECT_EQ(Each("/_id", Library), List({"dog", "cat", "tune"}));
    const Json first = Objects(Library);
    EXPECT_EQ(first[0]["categories_list"][1]["text"], "Heroes");
    // image_url leads to the preview, while the full picture is reached through texture_url in the
    // payload, as further down.
    EXPECT_EQ(Get(first[0]["image_url"]).body, "dog preview");

    WriteFile("share/starter/files/dog.png", "a better dog");
    // `dog` is reused because another call of Asset would overwrite the better picture. Its entry
    // is unchanged, so the new content of the file alone must count as a change.
    Seed("starter/art.json", "assets", List({Asset("ant"), cat, dog}));
    EXPECT_EQ(Each("/_id", Library), List({"ant", "cat", "dog", "tune"}));
    const Json second = Objects(Library);
    // The cat is second in both lists and keeps its time, although the manifest around it changed.
    // The dog went from first to third and must be newer.
    EXPECT_EQ(second[1]["updated_at"], first[1]["updated_at"]);
    EXPECT_GT(second[2]["updated_at"], first[0]["updated_at"]);
    // The payload is JSON stored as text, so it has to be parsed once more.
    EXPECT_EQ(Get(Json::parse(second[2]["payload"].get<std::string>())["texture_url"]).body, "a better dog");

    // An entry missing from the manifest leaves the library, and returns to its place when it is
    // listed again.
    Seed("starter/art.json", "assets", List({dog}));
    EXPECT_EQ(Each("/_id", Library), List({"dog", "tune"}));
    Seed("starter/art.json", "assets", List({dog, cat}));
    EXPECT_EQ(Each("/_id", Library), List({"dog", "cat", "tune"}));
}

TEST_F(ServerSeed, AFaultyEntryIsLoggedAndCostsOnlyItself) {
    Json missing = Asset("missing");
    missing["file"] = "files/gone.png";
    Json outside = Asset("outside");
    outside["file"] = "../../data/server.db";
    WriteFile("share/starter/broken.json", "{");
    // Six lines are expected in the log: the broken manifest, the hyphen in an id, the missing
    // file, the path that leads out of the folder, the entry that is a number, and the second
    // "fine". The first "fine" still has to load.
    Seed("starter/art.json", "assets", List({Asset("has-hyphen"), missing, outside, 7, Asset("fine"), Asset("fine")}));
    EXPECT_EQ(Each("/_id", Library), List({"fine"}));
    EXPECT_THAT(std::exchange(logged, {}), testing::SizeIs(6));
}

TEST_F(ServerSeed, SampleGamesFillTheTabsAndKeepTheirLikesThroughAnUpdate) {
    const Json jumper = Game("SampleJumper", List({"Featured", "Adventure"}));
    Json bricks = Game("SampleBricks", List({"Featured", "Arcade"}));
    Seed("samples/samples.json", "games", List({jumper, bricks}));
    const Account ada = SignUp("ada");
    // A user's game for the New tab. The samples are not counted there, so that tab holds 1 below.
    Save(ada, "Only new");
    Post("/likes", ada.Signs({{"zavvo", "/zavvos/SampleBricks"}}));

    EXPECT_EQ(Each("/placement_count", Tabs), List({2, 1, 1, 1, 0, 0, 0}));
    const std::string featured = "/placements?_sort=-weight&tab.href=" + Objects(Tabs)[0]["url"].get<std::string>();
    EXPECT_EQ(Each("/zavvo/href", featured), List({"/zavvos/SampleJumper", "/zavvos/SampleBricks"}));
    const Json game = Project("/zavvos/SampleBricks");
    EXPECT_EQ(List({game["app_data"], game["instructions"], game["leaderboard_type"]}), List({"[1]", "Jump!", "time"}));
    const std::string cover = game["image_url"];
    // Takes the part of the address from its last slash on, and asks for it under /zavvo.
    EXPECT_EQ(Get("/zavvo" + cover.substr(cover.rfind('/'))).body, "SampleBricks cover");

    WriteFile("share/samples/SampleBricks.json", "[1, 2]");
    bricks["tabs"] = List({"Toys"});
    // Drops the jumper and moves the bricks from Featured and Arcade to Toys. Both tabs empty out,
    // and Adventure loses its game as well.
    Seed("samples/samples.json", "games", List({bricks}));
    EXPECT_EQ(Each("/placement_count", Tabs), List({0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Objects(featured), List({}));
    const Json updated = Project("/zavvos/SampleBricks");
    // The document is the new one and the like is still there, so the project was updated in place
    // and not made again.
    EXPECT_EQ(List({updated["app_data"], updated["like_count"]}), List({"[1, 2]", 1}));
    EXPECT_GT(updated["updated_at"], game["updated_at"]);
}

TEST_F(ServerSeed, TheNewTabHoldsTheGamesOfEveryUserNewestFirst) {
    Seed("samples/samples.json", "games", List({Game("SampleJumper", List({"Featured"}))}));
    const Account ada = SignUp("ada");
    const Account bob = SignUp("bob");
    const std::string first = Save(ada, "First");
    const std::string second = Save(bob, "Second");
    const std::string gone = Save(ada, "Gone");
    // A remix appears in the tab like any other game, while the archived one does not. That leaves
    // three.
    const std::string third = Save(ada, "Third", {{"remix_source", second}});
    Post(gone, {{"archived", "true"}, {"_access_token", ada.token}});
    // An older game saved again stays where its first publishing put it.
    Post(first, ada.SaveForm("First again"));

    ASSERT_EQ(Each("/name", Tabs)[1], "New");
    const std::string tab = Objects(Tabs)[1]["url"];
    EXPECT_EQ(Objects(Tabs)[1]["placement_count"], 3);
    const std::string page = "/placements?_sort=-weight&tab.href=" + tab;
    // The clock has not moved since Seed, so games saved within the same second must still come
    // newest first.
    EXPECT_EQ(Each("/zavvo/href", page + "&_limit=50&_skip=0"), List({third, second, first}));
    EXPECT_EQ(Each("/zavvo/href", page + "&_limit=2&_skip=2"), List({first}));
    // The place in the tab comes from the first save, but the text is the current name.
    EXPECT_EQ(Each("/zavvo/text", page + "&_limit=1&_skip=2"), List({"First again"}));
    EXPECT_EQ(Each("/tab/text", page + "&_limit=1&_skip=0"), List({"New"}));
    EXPECT_EQ(Each("/zavvo/href", "/placements?_sort=-weight&tab.href=/tabs/featured"), List({"/zavvos/SampleJumper"}));
}

TEST_F(ServerSeed, StickersAreSearchedByTitleAndTagsAndPaged) {
    Json stickers;
    for (const std::string title : {"Happy cat", "Sad cat", "Happy dog"}) {
        // Counts up from 0, as a Json that is still null has size 0. The first push_back turns it
        // into an array.
        const std::string id = std::to_string(stickers.size());
        // The title serves as the content of the file, so fetching a picture tells which sticker
        // it belongs to.
        WriteFile("share/starter/stickers/" + id + ".gif", title);
        stickers.push_back({{"id", id},
                            {"title", title},
                            {"tags", List({"pet"})},
                            {"file", "stickers/" + id + ".gif"},
                            {"width", 200},
                            {"height", 100}});
    }
    Seed("starter/art.json", "stickers", stickers);

    // Every word has to match, in the title or the tags and in either case: "CAT pet" finds both
    // cats but not the dog, which has just the tag. The total counts all matches, so it stays at 2
    // when offset 1 leaves one sticker on the page.
    const std::tuple<std::string, Json, int> searches[] = {
        {"trending?api_key=any&limit=2&offset=0&rating=g", List({"Happy cat", "Sad cat"}), 3},
        {"trending?limit=2&offset=2", List({"Happy dog"}), 3},
        {"search?q=CAT%20pet&limit=128&offset=1", List({"Sad cat"}), 2},
        {"search?q=fish", List({}), 0},
    };
    for (const auto& [query, titles, total] : searches) {
        const Json reply = Get("/v1/stickers/" + query).Parsed();
        // Starts as an array and not as null, or a search without results would not equal an empty
        // list.
        Json files = Json::array();
        for (const Json& sticker : reply["data"]) {
            files.push_back(Get(sticker["images"]["fixed_height"]["url"]).body);
            EXPECT_EQ(sticker["images"]["downsized_still"]["width"], 200);
        }
        EXPECT_EQ(files, titles) << query;
        EXPECT_EQ(reply["pagination"]["total_count"], total) << query;
    }
}

TEST(ServerShippedContent, LoadsWithoutComplaint) {
    // Declared before the server and so destroyed after it: the folder is there for as long as the
    // server uses it.
    const TemporaryFolder data;
    // The shipped content is found from the place of the test program itself, so the test does not
    // depend on the directory it is started in.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    LocalServer server({.dataFolder = data.Path(),
                        .shareFolder = programs / "../share/zavvo",
                        .log = [](std::string_view line) { ADD_FAILURE() << line; }});
    server.Start();
}

} // namespace
} // namespace zavvo::server
