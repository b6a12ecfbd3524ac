/*
 * Checks uploaded files and the assets and games that refer to them by talking to a running server
 * over HTTP. A test signs up accounts, sends bytes under a signed upload form, and then names the
 * returned address in an asset or a saved game. That reference decides how long the file is kept,
 * so most checks fetch an address again after something was edited, deleted or left to age. Age is
 * produced by adding seconds to the fixture's `now`, and a restart may change `origin`, so
 * addresses from before it are compared without their origin.
 */
#include "ServerFixture.h"

#include <SQLiteCpp/Database.h>

namespace zavvo::server {
namespace {

using ServerAssets = ServerFixture;

// The payload is itself JSON text held in a string of the asset, hence the second parse. Both `at`
// calls throw if the key is absent, which fails the test at once.
std::string FileUrl(const Json& asset) {
    return Json::parse(asset.at("payload").get<std::string>()).at("texture_url");
}

TEST_F(ServerAssets, AreCreatedEditedAndStillServedByIdOnceRemoved) {
    const Account ada = SignUp("ada");
    Form form = ada.Signs(AssetForm("Cat", "image", Upload(ada, "png", "full")));
    form["image_url"] = Upload(ada, "png", "thumbnail");
    const std::string cat = Post("/assets", form).Url();
    // The form is sent again unchanged and must give the first address. The count of 2 further
    // down confirms that no second copy was made.
    EXPECT_EQ(Post("/assets", form).Url(), cat) << "A client that missed the answer asks again";
    // Only the type and the payload change, and that is enough to make a separate asset. The form
    // still carries the thumbnail's `image_url`, yet the listed sound must come back without one.
    form["asset_type"] = "sfx";
    form["payload"] = AssetForm("Cat", "sfx", Upload(ada, "wav", "sound"))["payload"];
    const std::string sound = Post("/assets", form).Url();

    // `$in` takes several values parted by commas. The library account adds nothing here, so both
    // results are ada's.
    const std::string library = "/assets?user.href$in=" + std::string(LibraryAccountHref) + "," + ada.href;
    const Json listed = Objects(library);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ("/assets/" + listed[0]["_id"].get<std::string>(), cat);
    EXPECT_EQ(listed[0]["categories_list"], List({}));
    EXPECT_EQ(Get(listed[0]["image_url"]).body, FileOf("png", "thumbnail"));
    EXPECT_EQ(Get(FileUrl(listed[0])).body, FileOf("png", "full"));
    EXPECT_FALSE(listed[1].contains("image_url"));

    const Json edited = Post(cat, ada.Signs(AssetForm("Sky", "background", Upload(ada, "png", "new")))).Parsed();
    EXPECT_EQ(List({edited["name"], edited["asset_type"]}), List({"Sky", "background"}));
    // The test does not move `now` between creation and edit, but the new stamp must still be
    // strictly later.
    EXPECT_GT(edited["updated_at"], listed[0]["updated_at"]);

    // An inactive asset drops out of the listing by user but is still found by its own address,
    // with the file the edit gave it. Games that name it by id depend on that.
    EXPECT_EQ(Post(cat, ada.Signs({{"state", "inactive"}})).status, 200);
    EXPECT_EQ(Each("/url", library), List({sound}));
    EXPECT_EQ(Get(FileUrl(Objects("/assets?url$in=" + cat).at(0))).body, FileOf("png", "new"));
}

TEST_F(ServerAssets, AddressesFollowTheServerToANewPort) {
    const Account ada = SignUp("ada");
    const std::string url = Upload(ada, "gif", "frames");
    // Keeps only the path, which can then be joined to whatever `origin` is after the restart.
    const std::string address = url.substr(origin.size());
    const std::string game = Save(ada, "Game", {{"image_url", url}});
    const std::string asset = Post("/assets", ada.Signs(AssetForm("Dance", "gif", url))).Url();
    // Signed before the restart and sent after it, so the signature must stay valid from one run
    // of the server to the next.
    const Form pending = UploadForm(ada, "png", "later");

    Restart();
    EXPECT_EQ(Project(game)["image_url"], origin + address);
    EXPECT_EQ(FileUrl(Objects("/assets?url$in=" + asset).at(0)), origin + address);
    EXPECT_EQ(Post("/zavvo/", pending).status, 201);
}

TEST_F(ServerAssets, UploadsKeepToTheirPolicy) {
    const Account ada = SignUp("ada");
    Form form = UploadForm(ada, "WAV", "bells");
    // The extension was asked for as "WAV", but the key must carry it in lower case.
    EXPECT_THAT(form["key"], testing::MatchesRegex("[A-Za-z0-9]+\\.wav"));
    EXPECT_EQ(Post("/zavvo/", form).status, 201);
    // Repeating an upload with the same bytes succeeds. Different bytes under the same key get
    // 409, and the fetch below shows that the first bytes were not replaced.
    EXPECT_EQ(Post("/zavvo/", form).status, 201);
    form["file"] = FileOf("wav", "something else");
    EXPECT_EQ(Post("/zavvo/", form).status, 409);
    const Answer file = Get("/zavvo/" + form["key"]);
    EXPECT_EQ(file.body, FileOf("wav", "bells"));
    EXPECT_EQ(file.contentType, "audio/wav");

    EXPECT_EQ(Get("/signed_policies?ext=html&count=1", Bearer(ada.token)).status, 400);
    // The two fillers differ by only five bytes and lie on either side of the size limit:
    // 9,999,996 is accepted and 10,000,001 gets 413.
    EXPECT_EQ(Post("/zavvo/", UploadForm(ada, "ogg", std::string(9'999'996, 'x'))).status, 201);
    EXPECT_EQ(Post("/zavvo/", UploadForm(ada, "ogg", std::string(10'000'001, 'x'))).status, 413);

    const Form late = UploadForm(ada, "png", "picture");
    // Three hours outlast the form's signature. The upload is refused with 403 and must leave
    // nothing under its key.
    now += 3 * 60 * 60;
    EXPECT_EQ(Post("/zavvo/", late).status, 403);
    EXPECT_EQ(Get("/zavvo/" + late.at("key")).status, 404);
}

TEST_F(ServerAssets, AnUploadMustBeAFileOfItsKind) {
    const Account ada = SignUp("ada");
    const std::string page = "<html><script>alert(1)</script></html>";
    const std::string png = FileOf("png", "picture");
    // A row gives the extension the form is signed for, the bytes then sent and the status
    // expected. Four bytes of a PNG signature are too few to pass as a png, while the same HTML
    // page that is refused as png or mp3 is accepted as txt.
    const struct {
        const char* extension;
        std::string bytes;
        int status;
    } uploads[] = {
        {"png", png, 201},
        {"png", page, 415},
        {"png", FileOf("jpg", "photo"), 415},
        {"png", std::string("\x89PNG"), 415},
        {"jpg", FileOf("jpg", "photo"), 201},
        {"jpg", png, 415},
        {"gif", "GIF87aframes", 201},
        {"gif", FileOf("gif", "frames"), 201},
        {"gif", png, 415},
        {"wav", FileOf("wav", "bells"), 201},
        {"wav", "RIFF\0\0\0\0AVI LIST", 415},
        {"ogg", FileOf("ogg", "bells"), 201},
        {"ogg", FileOf("wav", "bells"), 415},
        {"mp3", FileOf("mp3", "bells"), 201},
        {"mp3", std::string("\xff\xfb\x90\x64") + "bells", 201},
        {"mp3", page, 415},
        {"txt", page, 201},
    };
    for (const auto& [extension, bytes, status] : uploads) {
        // A form for each row gives it a key to itself, so the fetch below tells about this row
        // alone. The file is set after signing.
        Form form = UploadForm(ada, extension, "");
        form["file"] = bytes;
        EXPECT_EQ(Post("/zavvo/", form).status, status) << extension << " " << bytes;
        // A refused upload must not be stored: the page sent as png gets 415, and its key then
        // answers 404.
        EXPECT_EQ(Get("/zavvo/" + form["key"]).status, status == 201 ? 200 : 404) << extension << " " << bytes;
    }
    EXPECT_EQ(Get(Upload(ada, "jpg", "photo")).contentType, "image/jpeg");
}

TEST_F(ServerAssets, AnUploadThatNothingAdoptsIsRemovedAfterADay) {
    const Account ada = SignUp("ada");
    const std::string cover = Upload(ada, "png", "cover");
    const std::string picture = Upload(ada, "png", "picture");
    // Nothing will refer to this one, whereas the cover is adopted by a saved game and the picture
    // by an asset.
    const std::string stray = Upload(ada, "png", "stray");
    Save(ada, "Game", {{"image_url", cover}});
    Post("/assets", ada.Signs(AssetForm("Cat", "image", picture)));

    now += 23 * 60 * 60;
    // Uploaded 23 hours in, so it is only two hours old when the stray one reaches 25 and must
    // survive that removal.
    const std::string recent = Upload(ada, "png", "recent");
    EXPECT_EQ(Get(stray).body, FileOf("png", "stray"));
    now += 2 * 60 * 60;
    // The clock is moved first and this upload follows, so the server has handled a request at the
    // new time before the stray address is checked.
    Upload(ada, "png", "next");
    EXPECT_EQ(Get(stray).status, 404);
    EXPECT_EQ(List({Get(cover).body, Get(picture).body, Get(recent).body}),
              List({FileOf("png", "cover"), FileOf("png", "picture"), FileOf("png", "recent")}));
}

TEST_F(ServerAssets, UploadsOfAnEarlierVersionStayUntilADayAfterTheUpgrade) {
    // The upgrade counts from the first start of the newer server, by the computer's clock.
    now = std::time(nullptr);
    const Account ada = SignUp("ada");
    const std::string cover = Upload(ada, "png", "cover");
    const std::string stray = Upload(ada, "png", "stray");
    Save(ada, "Game", {{"image_url", cover}});
    // The server has to let go of the database before the test changes its tables directly.
    server.reset();
    // Takes the database back to schema version 1. The list of unadopted files is lost with its
    // table, so after the restart the server must work out anew that the stray file has no user
    // and the cover has one.
    SQLite::Database(folder / "data/server.db", SQLite::OPEN_READWRITE)
        .exec("DROP TABLE unadopted_files; ALTER TABLE tokens DROP COLUMN used_at; PRAGMA user_version = 1");

    Restart();
    // The uploads returned addresses with the origin of the first run, so only the part from
    // "/zavvo/" on is used.
    const auto address = [&](const std::string& url) { return url.substr(url.find("/zavvo/")); };
    EXPECT_EQ(Get(address(stray)).body, FileOf("png", "stray"));
    now += 25 * 60 * 60;
    Upload(ada, "png", "next");
    EXPECT_EQ(Get(address(stray)).status, 404);
    EXPECT_EQ(Get(address(cover)).body, FileOf("png", "cover"));
}

TEST_F(ServerAssets, ARemixKeepsItsPicturesWhenTheOriginalsAuthorLeaves) {
    const Account ada = SignUp("ada");
    const Account eve = SignUp("eve");
    const std::string cover = Upload(ada, "png", "cover");
    const std::string texture = Upload(ada, "png", "texture");
    Form form = ada.Signs(AssetForm("Cat", "image", texture));
    form["image_url"] = Upload(ada, "png", "thumbnail");
    const std::string cat = Post("/assets", form).Url();
    // No document names the dog, which makes it the counterpart to the cat when ada leaves.
    const std::string dogFile = Upload(ada, "png", "dog");
    const std::string dog = Post("/assets", ada.Signs(AssetForm("Dog", "image", dogFile))).Url();
    // Shaped as the editor writes it, with a text before that holds a quote.
    const std::string document =
        Json{{"Objects", {{"Name", "say \"hi\""}, {"SpriteUUID", cat.substr(cat.rfind('/') + 1)}}}}.dump();
    // Both games hold the same document and cover. The id in `SpriteUUID` is what ties eve's remix
    // to ada's cat.
    const std::string game = Post("/zavvos", ada.SaveForm("Game", document, {{"image_url", cover}})).Url();
    const std::string remix =
        Post("/zavvos", eve.SaveForm("Remix", document, {{"image_url", cover}, {"remix_source", game}})).Url();

    EXPECT_EQ(Delete(ada.href, Bearer(ada.token)).status, 200);
    EXPECT_EQ(Get(Project(remix)["image_url"]).body, FileOf("png", "cover"));
    const Json asset = Objects("/assets?url$in=" + cat).at(0);
    EXPECT_EQ(List({Get(FileUrl(asset)).body, Get(asset["image_url"]).body}),
              List({FileOf("png", "texture"), FileOf("png", "thumbnail")}));
    // The cat is kept for the remix without becoming eve's: it is found by address but not listed
    // under her.
    EXPECT_EQ(Objects("/assets?user.href=" + eve.href), List({}));
    EXPECT_EQ(Objects("/assets?url$in=" + dog), List({}));
    EXPECT_EQ(Get(dogFile).status, 404);

    // With the remix gone nothing uses the cat or the cover any more, so the asset and the files
    // are removed as well.
    EXPECT_EQ(Delete(eve.href, Bearer(eve.token)).status, 200);
    EXPECT_EQ(Objects("/assets?url$in=" + cat), List({}));
    EXPECT_EQ(List({Get(cover).status, Get(texture).status}), List({404, 404}));
}

TEST_F(ServerAssets, DeletingAnAccountLeavesOtherPeoplesFiles) {
    const Account ada = SignUp("ada");
    const Account eve = SignUp("eve");
    const std::string cover = Upload(ada, "png", "Ada's");
    Save(ada, "Game", {{"image_url", cover}});
    Save(eve, "Copy", {{"image_url", cover}});
    // Eve's game used a cover that ada uploaded and still uses. The token travels in the query
    // here, where the test above sends it as a bearer header.
    EXPECT_EQ(Delete(eve.href + "?_access_token=" + eve.token).status, 200);
    EXPECT_EQ(Get(cover).body, FileOf("png", "Ada's"));
}

} // namespace
} // namespace zavvo::server
