/*
 * Tests the functions that build API requests, in two ways. The ApiBuilders tests read the URL and
 * fields of a request without sending it, which pins down escaping, optional fields and the choice
 * of root address. The ApiOnServer tests send requests to a running test server as a signed-in
 * user and parse the replies with the client's own record types, so both ends have to agree on
 * names and formats.
 */
#include "services/api/ApiRequest.h"
#include "platform/files/Settings.h"
#include "services/api/ApiConsts.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiDataPlacement.h"
#include "services/api/records/ApiDataTab.h"
#include "services/api/records/ApiLeaderboardScore.h"
#include "services/api/records/ApiPolicyData.h"
#include "support/EngineTest.h"
#include "support/SampleAssets.h"
#include "support/server/TestServer.h"

namespace zavvo {
namespace {

using namespace ApiRequest;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Keeps the order of the fields, which the tests compare along with the names.
std::vector<std::string> FieldNames(const HttpRequestPtr& request) {
    std::vector<std::string> names;
    for (const auto& field : request->fields)
        names.push_back(field.name);
    return names;
}

class ApiBuilders : public EngineTest {
protected:
    // A fixed root lets the tests write out whole addresses.
    ApiBuilders() { Settings::SetString("server.root", "https://school"); }
};

class ApiOnServer : public EngineTest {
protected:
    // Most tests below need the token and href that this puts into `user`; the scores test also
    // looks for the name.
    ApiOnServer() { server.SignIn("ada"); }

    std::string Accepted(const HttpRequestPtr& request) {
        const HttpResponse response = server.Fetch(request);
        // A refusal is recorded but does not stop the test here. Callers go on to parse the body,
        // and their `value()` throws if it can't be read.
        EXPECT_THAT(response.status, testing::AnyOf(200, 201)) << request->url << ' ' << response.body;
        return response.body;
    }

    Json Objects(const HttpRequestPtr& request) { return JsonArray(ParseJson(Accepted(request)).value(), "objects"); }

    // The result is built from the server's reply, so its header carries the Url that later
    // requests need. An empty `key` sends no cover.
    ApiDataZavvo Save(const ApiDataZavvo& project, const std::string& key = "", bool overwrite = false) {
        return ApiDataZavvo::Create(ParseJson(Accepted(SaveZavvo({}, project, key, overwrite))).value()).value();
    }

    std::vector<ApiDataZavvoHeader> OwnProjects(const char* sort = ApiConsts::SortNewest) {
        return ApiDataZavvoHeader::CreateList(
                   Accepted(UserZavvos({}, user.UserHref(), user.UserToken(), sort, 1000, 0)))
            .value();
    }

    TestServer server;
    UserData& user = UserData::I();
};

} // namespace

TEST_F(ApiBuilders, OrdinaryValuesGoInAsTheyAre) {
    // The user agent is escaped, with a space as + and a slash as %2f, while the colon in the
    // environment list stays as it is.
    EXPECT_EQ(DiscoveryTabs({}, ApiConsts::EnvCommunity, 50)->url,
              "https://school/tabs?_limit=50&_sort=-weight&_user_agent=Zavvo%2f002.005.034+(API-Client%2fNot+Set)"
              "&environments_list=app:planet_zavvo");
    EXPECT_THAT(UserLikesZavvos({}, "/users/a1", ApiConsts::SortOldest, 50, 0)->url,
                StartsWith("https://school/likes?&user.href=/users/a1&_limit=50&_skip=0&_sort=%2bcreated_at&"));
    // Several projects go into a single query, their hrefs joined by plain commas.
    EXPECT_THAT(ZavvoHeaders({}, {{"", "/zavvos/a"}, {"", "/zavvos/b"}, {"", "/zavvos/c"}})->url,
                HasSubstr("&url$in=/zavvos/a,/zavvos/b,/zavvos/c&"));
    // With no hrefs to ask for, the builder throws instead of sending an empty filter.
    EXPECT_THROW(ZavvoHeaders({}, std::vector<ApiDataPlacement>()), std::invalid_argument);
    // The root's closing slash and the href's leading one both stay.
    EXPECT_EQ(DeleteZavvo({}, {"", "/zavvos/a"})->url, "https://school//zavvos/a");
}

TEST_F(ApiBuilders, AStrangersValueCannotChangeTheRequest) {
    // Left as it is, this id would name a second asset with its comma, add a parameter with & and
    // cut off the rest with #. Escaped, it remains one value after /assets/.
    EXPECT_THAT(ZavvoAsset({}, "a,/assets/b&_limit=1#")->url,
                HasSubstr("?url$in=/assets/a%2C%2Fassets%2Fb%26_limit%3D1%23&"));
    // The slashes of an href are kept, but & and = are escaped, and so are the space and line
    // break, which would otherwise end the address within the request line.
    EXPECT_THAT(ZavvoData({}, "/zavvos/a&x=1 \r\n")->url, HasSubstr("?url$in=/zavvos/a%26x%3D1%20%0D%0A&"));
    // An escaped question mark stays part of the path, so no query begins here.
    EXPECT_EQ(LogEdit({}, {"", "/zavvos/a?archived=true"})->url, "https://school/zavvos/a%3Farchived%3Dtrue");
    // In a bare id even the slash is escaped, which keeps the dots from climbing out of /assets/.
    EXPECT_EQ(DeleteAsset({}, "../users/me")->url, "https://school/assets/..%2Fusers%2Fme");

    const std::string file = R"(x", "admin": "\)";
    // The payload, the last field, is parsed and compared as a whole object. If the quote in the
    // name ended the string early, an extra member would show up or the parse would fail.
    EXPECT_EQ(ParseJson(AssignAsset({}, file, {}, "", "")->fields.back().value), Json({{"texture_url", file}}));
}

TEST_F(ApiBuilders, OptionalFieldsAreLeftOut) {
    // Marked as a remix, but of /temp/1. The list below has no field for the source, so the save
    // goes out without one.
    const ApiDataZavvo remixOfUnsaved{ApiDataZavvoHeader("Game", ""), "abc", true, "/temp/1"};
    const HttpRequestPtr save = SaveZavvo({}, remixOfUnsaved, "k.png", false);
    EXPECT_THAT(FieldNames(save),
                ElementsAre("_user_agent", "name", "user", "image_url", "client_version", "description", "app_type",
                            "app_data", "device_id", "device_name", "_access_token", "_zavvo_app_data_signature"));
    // The MD5 of abc, which is the document alone, as no one is signed in to add a token. The
    // signature must stay the last field for this line to find it.
    EXPECT_EQ(save->fields.back().value, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(FieldNames(SaveZavvo({}, remixOfUnsaved, "", false)), Not(testing::Contains("image_url")));
    EXPECT_THAT(FieldNames(LogPlay({}, {})), ElementsAre("_user_agent", "zavvo"));
}

TEST_F(ApiBuilders, EachRootIsASettingOfTheSelectedSet) {
    // A root given without a closing slash gets one, and one that has it is not doubled. AwsUrl
    // has no setting of its own here and is built from server.root.
    Settings::SetString("server.prod_ApiUrl", "https://api/v2");
    Settings::SetString("server.dev_ApiUrl", "http://trial/");
    EXPECT_EQ(ApiConsts::ApiUrl(), "https://api/v2/");
    EXPECT_EQ(ApiConsts::AwsUrl(), "https://school/zavvo/");

    // Switches from the prod_ settings to the dev_ ones, with no restart.
    Settings::SetInt("server.staging", 1);
    EXPECT_EQ(ApiConsts::ApiUrl(), "http://trial/");
}

TEST_F(ApiOnServer, AProjectIsSavedListedRemixedAndArchived) {
    const std::string cover = SamplePng(2, 2);
    // These texts come back unchanged only if they are encoded and decoded equally often: one
    // decoding too many turns %41 into A and + into a space.
    ApiDataZavvo project{ApiDataZavvoHeader("1+1 100%", "%41 & я", "", cover, "", ApiLeaderboardHeader()),
                         std::string(1000, 'd')};
    // The order matters: the policy supplies the key, the upload stores the cover under it, and
    // the save then refers to that key.
    const auto policy = ApiPolicyData::CreateFirst(Accepted(GetUploadPolicy({}, "png"))).value();
    Accepted(UploadScreenshot({}, project, policy));
    project = Save(project, policy.key);
    EXPECT_EQ(Accepted(std::make_shared<HttpRequest>(HttpRequest{project.header->ImageUrl})), cover);

    // A change sent with no cover of its own, as from a copy that has none, keeps the project's.
    ApiDataZavvo change = project;
    change.header->ImageUrl.clear();
    change.data = "short";
    // Sent as an overwrite with the header of the saved project, so the same project changes and
    // no second one appears.
    Save(change, "", true);
    Accepted(LogEdit({}, *project.header));
    const auto fetched = ApiDataZavvo::CreateFirst(Accepted(ZavvoData({}, project.header->Url))).value();
    EXPECT_EQ(fetched.data, "short");
    EXPECT_EQ(fetched.header->ImageUrl, project.header->ImageUrl);
    EXPECT_EQ(fetched.header->Name, "1+1 100%");
    EXPECT_EQ(fetched.header->Description, "%41 & я");
    EXPECT_EQ(fetched.header->UserHref, user.UserHref());

    const ApiDataZavvo remix = Save({ApiDataZavvoHeader("Remix", ""), "{}", true, project.header->Url}, policy.key);
    // SortAlph puts Remix ahead of 1+1 100%. The original therefore comes first in the reverse
    // order, where its remix is counted.
    EXPECT_EQ(OwnProjects(ApiConsts::SortAlph).at(0).Name, "Remix");
    EXPECT_EQ(OwnProjects(ApiConsts::SortAlphrev).at(0).RemixCount, 1);

    Accepted(DeleteZavvo({}, *remix.header));
    // The archived remix is gone from the list and the original remains.
    EXPECT_EQ(OwnProjects().size(), 1);
}

// Proxies and servers log the addresses of requests.
TEST_F(ApiOnServer, NoPasswordOrTokenIsPutInAnAddress) {
    // Copied now, for use after the account has been deleted.
    const std::string token = user.UserToken();
    const ApiDataZavvoHeader game = *Save({ApiDataZavvoHeader(), "{}"}).header;
    EXPECT_THAT(Accepted(UserTestAuthentication({}, token)), HasSubstr(user.UserHref()));
    // All are built before the first is sent. The order counts: bob signs up before he logs in,
    // and DeleteAccount comes last because it ends the account that the others act for.
    const HttpRequestPtr requests[] = {
        UserSignup({}, "bob", "bob@example.org", TestServer::Password),
        UserLogin({}, "bob", TestServer::Password),
        UserZavvos({}, user.UserHref(), token, ApiConsts::SortNewest, 10, 0),
        LogEdit({}, game),
        GetVersion({}),
        DeleteAccount({}),
    };
    for (const HttpRequestPtr& request : requests) {
        EXPECT_THAT(request->url, Not(AnyOf(HasSubstr(token), HasSubstr("w0rd")))) << request->url;
        Accepted(request);
    }
    // The token stops working together with its account.
    EXPECT_EQ(server.Fetch(UserTestAuthentication({}, token)).status, 401);
    EXPECT_THAT(GoogleSignup({}, "identity")->url, Not(HasSubstr("identity")));
}

TEST_F(ApiOnServer, LikesPlaysAndScoresComeBack) {
    const ApiDataZavvoHeader game = *Save({ApiDataZavvoHeader(), "{}"}).header;
    // One like, two plays and two scores, whose fractions are cut off towards zero: 12.9 becomes
    // 12 and -3.7 becomes -3, where rounding down would give -4.
    for (const auto& request : {LikeZavvo({}, game), FlagZavvo({}, game), LogPlay({}, game), LogPlay({}, game),
                                SendLeaderboardScore({}, 12.9f, user.UserHref(), game),
                                SendLeaderboardScore({}, -3.7f, user.UserHref(), game)})
        Accepted(request);

    auto likes =
        ApiDataPlacement::CreateList(Accepted(UserLikesZavvos({}, user.UserHref(), ApiConsts::SortNewest, 50, 0)))
            .value();
    // A like comes without the project's counts, so the headers are fetched in a second request
    // and matched to the likes.
    likes.at(0).InitZavvoHeader(ApiDataZavvoHeader::CreateList(Accepted(ZavvoHeaders({}, likes))).value());
    EXPECT_EQ(likes[0].zavvoHeader.value().LikeCount, 1);
    EXPECT_EQ(likes[0].zavvoHeader.value().PlayCount, 2);
    EXPECT_EQ(ApiDataUser::CreateFirst(Accepted(ZavvoUser({}, user.UserHref()))).value().playCount, 2);

    const auto best = [&](const HttpRequestPtr& request) {
        const ApiLeaderboardScore score = ApiLeaderboardScore::CreateList(Accepted(request)).value().at(0);
        return std::pair(score.userName, score.value);
    };
    // Asked for with `game` itself, the lowest score leads. The header made below from a name and
    // a url alone gets the highest, 12.
    EXPECT_THAT(best(GetTopLeaderboardScores({}, game, 15)), testing::Pair("ada", -3));
    EXPECT_THAT(best(GetUserLeaderboardScores({}, {"Unsorted", game.Url}, user.UserHref(), 1)),
                testing::Pair("ada", 12));
    Accepted(ResetLeaderboard({}, game));
    EXPECT_TRUE(Objects(GetTopLeaderboardScores({}, game, 15)).empty());
}

TEST_F(ApiOnServer, AnAssetIsUploadedEditedAndRemoved) {
    const std::string file = server.Upload("GIF89a", "gif");
    const std::string url = JsonText(ParseJson(Accepted(AssignAsset({}, file, {}, "Cat", "gif"))).value(), "url");
    // The id is what follows the last slash: /assets/a1 gives a1.
    const std::string id = url.substr(url.rfind('/') + 1);
    Accepted(EditAsset({}, id, file, server.Upload(SamplePng(2, 2), "png"), "Dog", "gif"));

    const Json asset = Objects(ZavvoAsset({}, id)).at(0);
    EXPECT_EQ(asset["name"], "Dog");
    // The payload is JSON text inside a JSON string, hence the second parse.
    EXPECT_EQ(JsonText(ParseJson(JsonText(asset, "payload")).value(), "texture_url"), file);
    // Ids that match nothing are passed over without an error: three asked for, one returned.
    EXPECT_EQ(Objects(ZavvoAssets({}, {id, "other", "third"}, 5)).size(), 1);

    // The admin account may own assets too, so the test compares the count before and after
    // instead of expecting an empty list. The limit must exceed the total, or the removal would
    // not show.
    const std::string owners = ApiConsts::ZavvoAdminHref() + "," + user.UserHref();
    const std::size_t listed = Objects(ZavvoAssets({}, owners, 5000, 0)).size();
    Accepted(DeleteAsset({}, id));
    EXPECT_EQ(Objects(ZavvoAssets({}, owners, 5000, 0)).size(), listed - 1);
}

TEST_F(ApiOnServer, FeedsAccountsAndPagesAnswer) {
    const auto tabs = ApiDataTab::CreateList(Accepted(DiscoveryTabs({}, ApiConsts::EnvCommunity, 50))).value();
    EXPECT_EQ(tabs.at(0).name, "Featured");
    EXPECT_EQ(Objects(TabPlacements({}, tabs[0].url, ApiConsts::SortWeight, 1000, 0)).size(), tabs[0].placementCount);
    EXPECT_EQ(JsonText(Objects(GetVersion({})).at(0), "version"), ApiConsts::ApiBuildVersion());
    // The client and the server each hold this href as a constant, and the two must stay equal.
    EXPECT_EQ(ApiConsts::ZavvoAdminHref(), server::LibraryAccountHref);

    // The login below uses another case than the new handle, so handles must match regardless of
    // case.
    Accepted(ChangeHandle({}, "Grace"));
    Accepted(UserLogin({}, "grace", TestServer::Password));
    // With no provider set up the server can only refuse, but it must find the token and the provider's name.
    for (const auto builder : {GoogleSignup, FacebookSignup, AppleSignup, AppleSignup1, AppleSignup2})
        EXPECT_THAT(server.Fetch(builder({}, "a.b-c")).body, AllOf(HasSubstr("error"), Not(HasSubstr("missing"))));

    using namespace ApiConsts;
    // These are functions, called in the loop to get the address; each page must answer 200 or
    // 201.
    for (const auto page : {LearnUrl, PrivacyUrl, TermsUrl, ForgotPass, SettingsUrl, Store, ProbeUrl})
        Accepted(std::make_shared<HttpRequest>(HttpRequest{page()}));
}

} // namespace zavvo
