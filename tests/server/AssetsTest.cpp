#include "ServerFixture.h"

namespace zavvo::server {
namespace {

using ServerAssets = ServerFixture;

std::string FileUrl(const Json& asset) {
    return Json::parse(asset.at("payload").get<std::string>()).at("texture_url");
}

TEST_F(ServerAssets, AreCreatedEditedAndStillServedByIdOnceRemoved) {
    const Account ada = SignUp("ada");
    Form form = ada.Signs(AssetForm("Cat", "image", Upload("png", "full")));
    form["image_url"] = Upload("png", "thumbnail");
    const std::string cat = Post("/assets", form).Url();
    EXPECT_EQ(Post("/assets", form).Url(), cat) << "A client that missed the answer asks again";
    form["asset_type"] = "sfx";
    form["payload"] = AssetForm("Cat", "sfx", Upload("wav", "sound"))["payload"];
    const std::string sound = Post("/assets", form).Url();

    const std::string library = "/assets?user.href$in=" + std::string(LibraryAccountHref) + "," + ada.href;
    const Json listed = Objects(library);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ("/assets/" + listed[0]["_id"].get<std::string>(), cat);
    EXPECT_EQ(listed[0]["categories_list"], List({}));
    EXPECT_EQ(Get(listed[0]["image_url"]).body, "thumbnail");
    EXPECT_EQ(Get(FileUrl(listed[0])).body, "full");
    EXPECT_FALSE(listed[1].contains("image_url"));

    const Json edited = Post(cat, ada.Signs(AssetForm("Sky", "background", Upload("png", "new")))).Parsed();
    EXPECT_EQ(List({edited["name"], edited["asset_type"]}), List({"Sky", "background"}));
    EXPECT_GT(edited["updated_at"], listed[0]["updated_at"]);

    EXPECT_EQ(Post(cat, ada.Signs({{"state", "inactive"}})).status, 200);
    EXPECT_EQ(Each("/url", library), List({sound}));
    EXPECT_EQ(Get(FileUrl(Objects("/assets?url$in=" + cat).at(0))).body, "new");
}

TEST_F(ServerAssets, AddressesFollowTheServerToANewPort) {
    const Account ada = SignUp("ada");
    const std::string url = Upload("gif", "frames");
    const std::string address = url.substr(origin.size());
    const std::string game = Save(ada, "Game", {{"image_url", url}});
    const std::string asset = Post("/assets", ada.Signs(AssetForm("Dance", "gif", url))).Url();
    const Form pending = UploadForm("png", "later");

    Restart();
    EXPECT_EQ(Project(game)["image_url"], origin + address);
    EXPECT_EQ(FileUrl(Objects("/assets?url$in=" + asset).at(0)), origin + address);
    EXPECT_EQ(Post("/zavvo/", pending).status, 201);
}

TEST_F(ServerAssets, UploadsKeepToTheirPolicy) {
    Form form = UploadForm("WAV", "<html>");
    EXPECT_THAT(form["key"], testing::MatchesRegex("[A-Za-z0-9]+\\.wav"));
    EXPECT_EQ(Post("/zavvo/", form).status, 201);
    EXPECT_EQ(Post("/zavvo/", form).status, 201);
    form["file"] = "something else";
    EXPECT_EQ(Post("/zavvo/", form).status, 409);
    const Answer file = Get("/zavvo/" + form["key"]);
    EXPECT_EQ(file.body, "<html>");
    EXPECT_EQ(file.contentType, "audio/wav");

    EXPECT_EQ(Get("/signed_policies?ext=html&count=1").status, 400);
    EXPECT_EQ(Post("/zavvo/", UploadForm("ogg", std::string(9'999'999, 'x'))).status, 201);
    EXPECT_EQ(Post("/zavvo/", UploadForm("ogg", std::string(10'000'001, 'x'))).status, 413);

    const Form late = UploadForm("png", "picture");
    now += 3 * 60 * 60;
    EXPECT_EQ(Post("/zavvo/", late).status, 403);
    EXPECT_EQ(Get("/zavvo/" + late.at("key")).status, 404);
}

TEST_F(ServerAssets, DeletingAnAccountLeavesOtherPeoplesFiles) {
    const Account ada = SignUp("ada");
    const Account eve = SignUp("eve");
    const std::string cover = Upload("png", "Ada's");
    Save(ada, "Game", {{"image_url", cover}});
    Save(eve, "Copy", {{"image_url", cover}});
    EXPECT_EQ(Delete(eve.href + "?_access_token=" + eve.token).status, 200);
    EXPECT_EQ(Get(cover).body, "Ada's");
}

} // namespace
} // namespace zavvo::server
