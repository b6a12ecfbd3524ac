/*
 * Runs a live server through its HTTP interface and checks what saving, liking, scoring, listing,
 * archiving and sharing projects leave behind. Tests sign up accounts, build forms with SaveForm
 * or Signs, post them, and read the outcome back through Project, Objects or Each, which picks one
 * field out of each listed object by its JSON path. The server takes its time from the fixture's
 * `now`, which begins at 2030-01-01T00:00:00Z and moves when a test moves it, so times can be
 * compared exactly. Counts and lists depend on the requests before them, so the order of steps
 * within a test matters.
 */
#include "ServerFixture.h"
#include "server/Crypto.h"

namespace zavvo::server {
namespace {

using testing::MatchesRegex;
using ServerProjects = ServerFixture;

TEST_F(ServerProjects, GoFromSignUpToDeletedAccount) {
    Account ada = SignUp("ada");
    // The rest of the test uses the token from this sign-in, so a login that hands out an unusable
    // one shows at the first save.
    ada.token = Post("/meta/login", {{"handle", "ada"}, {"password", Password}}).Parsed()["access_token"]["token"];
    const Account bob = SignUp("bob");

    // The explicit length of 4 keeps the zero byte. Without it the string would end after the two
    // dashes and say nothing about binary content.
    const std::string picture = FileOf("png", std::string("--\0\xff", 4));
    const std::string cover = Upload(ada, "png", std::string("--\0\xff", 4));
    // The server must give back this very text. It is indented by dump(2) and holds an escaped
    // quote and backslash, so a server that parsed it and wrote it out compactly would fail the
    // comparison below.
    const std::string document = Json{{"text", std::string(20'000, 'x') + "\"é\\ 🚀\n"}}.dump(2);
    const Answer saved = Post(
        "/zavvos", ada.SaveForm("Cats & 1+1 🚀", document, {{"image_url", cover}, {"leaderboard_sorting", "desc"}}));
    ASSERT_EQ(saved.status, 201);
    const std::string game = saved.Url();
    EXPECT_THAT(game, MatchesRegex("/zavvos/[A-Za-z0-9]{12}"));
    Json stored = Project(game);
    EXPECT_EQ(stored["app_data"], document);
    // With the document taken out, the two must agree in full, so a field that appears in one
    // answer but not in the other fails here.
    stored.erase("app_data");
    EXPECT_EQ(saved.Parsed(), stored) << "The client has the document that it sent";
    EXPECT_EQ(saved.Parsed()["user"], (Json{{"href", ada.href}, {"text", "ada"}}));
    EXPECT_EQ(saved.Parsed()["updated_at"], "2030-01-01T00:00:00Z");
    EXPECT_EQ(Get(saved.Parsed()["image_url"]).body, picture);

    // The parts of a version are padded with zeros, so comparing versions as text also orders them
    // as versions: 002.005.034 comes before 002.005.999.
    const std::string mine = "/zavvos?_exclude=app_data,remix_source,banned&_limit=1000&_skip=0&_sort=-created_at"
                             "&user.href=" +
                             ada.href + "&_access_token=" + ada.token +
                             "&client_version$lte=002.005.999&client_version$gte=002.000.000"
                             "&_user_agent=Zavvo%2f002.005.034+(API-Client%2fNot+Set)";
    EXPECT_EQ(Each("/name", mine), List({"Cats & 1+1 🚀"}));
    EXPECT_FALSE(Objects(mine)[0].contains("app_data"));

    // Posting to the project's own address overwrites it. No leaderboard_sorting is passed this
    // time, and the earlier "desc" has to survive that.
    EXPECT_EQ(Post(game, ada.SaveForm("Cats 2", "[2]")).Url(), game);
    EXPECT_EQ(Project(game)["app_data"], "[2]");
    EXPECT_EQ(Project(game)["leaderboard_sorting"], "desc");

    EXPECT_EQ(Post("/likes", bob.Signs({{"zavvo", game}})).status, 201);
    // A repeated like is a conflict and adds nothing, so like_count below is 1. Plays count with
    // and without an account, which makes 2.
    EXPECT_EQ(Post("/likes", bob.Signs({{"zavvo", game}})).status, 409);
    EXPECT_EQ(Post("/flags", bob.Signs({{"zavvo", game}})).status, 201);
    EXPECT_EQ(Post("/plays", bob.Signs({{"zavvo", game}})).status, 201);
    EXPECT_EQ(Post("/plays", {{"zavvo", game}}).status, 201);
    const std::string remix = Save(bob, "Remix", {{"remix_source", game}});
    // The remix names its source in both of its saves, and must still count once in remix_count.
    Post(remix, bob.SaveForm("Remix", "{}", {{"remix_source", game}}));
    EXPECT_EQ(Project(remix)["remix_source"]["href"], game);
    const Json header = Project(game);
    const Json author = Objects("/users?url$in=" + ada.href).at(0);
    EXPECT_EQ(List({header["like_count"], header["play_count"], header["remix_count"]}), List({1, 2, 1}));
    EXPECT_EQ(List({author["likes_received"], author["plays_received"], author["remixes_received"]}), List({1, 2, 1}));
    EXPECT_EQ(Each("/zavvo/text", "/likes?&user.href=" + bob.href), List({"Cats 2"}));

    // Values travel as text but have to be ordered as numbers: as text, 9 would come before 10 in
    // the falling order. Bob's two scores are both kept.
    for (const auto& [player, value] : {std::pair{ada, "9"}, {bob, "10"}, {bob, "-3"}})
        EXPECT_EQ(Post("/scores", player.Signs({{"zavvo", game}, {"value", value}})).status, 201);
    // This score belongs to another project. It shows that clearing one leaderboard spares the
    // rest, as 77 is what remains.
    Post("/scores", bob.Signs({{"zavvo", remix}, {"value", "77"}}));
    const std::string scores = "/scores?zavvo.href=" + game;
    EXPECT_EQ(Each("/value", scores + "&_sort=-value&_limit=15"), List({10, 9, -3}));
    // Rising order, cut after two: -3 by bob, then 9 by ada.
    EXPECT_EQ(Each("/user/text", scores + "&_sort=%2bvalue&_limit=2"), List({"bob", "ada"}));
    EXPECT_EQ(Each("/value", scores + "&user.href=" + ada.href + "&_sort=-value&_limit=1"), List({9}));
    EXPECT_EQ(Post("/meta/clear_leaderboard", {{"zavvo", game}, {"_access_token", ada.token}}).status, 200);
    EXPECT_EQ(Each("/value", "/scores"), List({77}));

    // Archiving can be repeated, and the second time answers 200 as well. `game` has a slash of
    // its own, so the address starts with two and must still be found.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(Post("/" + game, {{"archived", "true"}, {"_access_token", ada.token}}).status, 200);
    // Bob's like is hidden along with the archived project that it points to.
    for (const std::string& list : {mine, "/zavvos?url$in=" + game, "/likes?&user.href=" + bob.href})
        EXPECT_EQ(Objects(list), List({})) << list;
    EXPECT_EQ(Post(game, ada.SaveForm("Too late")).status, 404);

    // Gives the deletion of ada's account something to take back on a project that stays: its
    // like_count must return to 0.
    Post("/likes", ada.Signs({{"zavvo", remix}}));
    EXPECT_EQ(Delete("/" + ada.href + "?_access_token=" + ada.token).status, 200);
    EXPECT_EQ(Get("/meta/test_authentication?_access_token=" + ada.token).status, 401);
    EXPECT_EQ(Objects("/users?url$in=" + ada.href), List({}));
    EXPECT_EQ(Get(cover).status, 404);
    EXPECT_EQ(Project(remix)["like_count"], 0);
}

// A client that lost the answer to a first save sends the same save again. Name, document and
// cover together decide whether it is a repeat, so a change in one of the three makes a new
// project.
TEST_F(ServerProjects, ARepeatedFirstSaveGetsTheProjectThatItMade) {
    const Account ada = SignUp("ada");
    const std::string cover = Upload(ada, "png", "cover");
    const auto save = [&](const std::string& name, const std::string& document, const std::string& image) {
        const Answer saved = Post("/zavvos", ada.SaveForm(name, document, {{"image_url", image}}));
        EXPECT_EQ(saved.status, 201);
        return saved.Url();
    };
    const std::string first = save("Cats", "[1]", cover);
    EXPECT_EQ(save("Cats", "[1]", cover), first);
    EXPECT_NE(save("Dogs", "[1]", cover), first);
    EXPECT_NE(save("Cats", "[2]", cover), first);
    EXPECT_NE(save("Cats", "[1]", Upload(ada, "png", "other")), first);
    // An archived project no longer answers for a repeat: the same three values now make a new
    // one.
    EXPECT_EQ(Post(first, {{"archived", "true"}, {"_access_token", ada.token}}).status, 200);
    EXPECT_NE(save("Cats", "[1]", cover), first);
}

// Two computers changed the same project since they last had it; the later save must not replace the earlier.
TEST_F(ServerProjects, AnOverwriteOfAnOlderVersionIsRefusedUnlessTheProjectHoldsItAlready) {
    const Account ada = SignUp("ada");
    const std::string game = Save(ada, "Game");
    // The base is sent as a count of seconds, although answers give the same time as a date.
    const std::string taken = std::to_string(now);
    const auto overwrite = [&](const std::string& document, const std::string& base) {
        return Post(game, ada.SaveForm("Game", document, {{"base_updated_at", base}}));
    };
    now += 5;
    const Answer first = overwrite("[1]", taken);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.Parsed()["updated_at"], "2030-01-01T00:00:05Z");

    now += 5;
    // The stored version is from second 5 and the base says second 0, so a different document is a
    // conflict and changes nothing.
    EXPECT_EQ(overwrite("[2]", taken).status, 409);
    EXPECT_EQ(Project(game)["app_data"], "[1]");
    // The base is just as old, but the project already holds this document. That counts as a
    // repeat, and the time stays at second 5 although the clock stands at 10.
    const Answer again = overwrite("[1]", taken);
    EXPECT_EQ(again.status, 200) << "The answer to the first was lost";
    EXPECT_EQ(again.Parsed()["updated_at"], "2030-01-01T00:00:05Z");
    // The clock stands at 10, so this base is 5, the time of the stored version, and the save goes
    // through.
    EXPECT_EQ(overwrite("[2]", std::to_string(now - 5)).status, 200);
    EXPECT_EQ(Project(game)["app_data"], "[2]");
    EXPECT_EQ(Post(game, ada.SaveForm("Game", "[3]")).status, 200) << "A client that names no version";
    EXPECT_EQ(overwrite("[4]", "soon").status, 400);
}

TEST_F(ServerProjects, SignatureIsTheMd5ThatClientsSend) {
    // The expected value is the standard MD5 test digest of "abc" in lower-case hex. Raw bytes or
    // capital letters would not match it.
    EXPECT_EQ(Crypto::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ServerProjects, OnlyASaveMovesTheTimeOfTheLastChange) {
    const Account ada = SignUp("ada");
    const Account bob = SignUp("bob");
    const std::string game = Save(ada, "Game");
    // The clock has not moved since the first save, yet the time rises by one second, so that the
    // two versions can be told apart by it.
    EXPECT_EQ(Post(game, ada.SaveForm("Same second")).Parsed()["updated_at"], "2030-01-01T00:00:01Z");

    now += 60;
    Post("/likes", bob.Signs({{"zavvo", game}}));
    Post("/plays", {{"zavvo", game}});
    Post("/scores", bob.Signs({{"zavvo", game}, {"value", "1"}}));
    Save(bob, "Remix", {{"remix_source", game}});
    // Bob does not own the project and may still note these two fields. The token goes in the
    // address and the fields in the body.
    for (const Account& editor : {ada, bob})
        EXPECT_EQ(Post(game + "?_access_token=" + editor.token, {{"last_used_on", "android"}, {"build_version", "211"}})
                      .status,
                  200);
    EXPECT_EQ(Project(game)["updated_at"], "2030-01-01T00:00:01Z");
    EXPECT_EQ(Post(game, ada.SaveForm("Later")).Parsed()["updated_at"], "2030-01-01T00:01:00Z");
}

TEST_F(ServerProjects, ListsAreFilteredSortedAndPaged) {
    const Account ada = SignUp("ada");
    const std::string b = Save(ada, "b");
    const std::string c = Save(ada, "C", {{"client_version", "002.006.000"}});
    const std::string a = Save(ada, "a", {{"client_version", "001.009.000"}});
    // Views come to 2 for C, 1 for a and 0 for b. Likes are given in the order of saving, so one
    // table of expected orders serves projects and likes alike.
    for (const std::string& game : {c, c, a})
        Post("/plays", {{"zavvo", game}});
    for (const std::string& game : {b, c, a})
        Post("/likes", ada.Signs({{"zavvo", game}}));

    // The clock stands still here, so created_at must tell apart projects saved within one second.
    // Names are ordered without regard to case, as plain byte order would put C before a. A bare +
    // in an address decodes to a space, and must mean the same rising order as %2b.
    const std::pair<std::string, Json> orders[] = {
        {"-created_at", List({"a", "C", "b"})}, {"%2bcreated_at", List({"b", "C", "a"})},
        {"-views", List({"C", "a", "b"})},      {"%2bviews", List({"b", "a", "C"})},
        {"-name", List({"C", "b", "a"})},       {"+name", List({"a", "b", "C"})},
        {"-weight", List({"b", "C", "a"})},     {"%2bname&_limit=1&_skip=1", List({"b"})},
        {"%2bname&_skip=2", List({"C"})},
    };
    for (const auto& [sort, names] : orders) {
        EXPECT_EQ(Each("/name", "/zavvos?user.href=" + ada.href + "&_sort=" + sort), names) << sort;
        EXPECT_EQ(Each("/zavvo/text", "/likes?&user.href=" + ada.href + "&_sort=" + sort), names) << sort;
    }

    // A trailing comma adds nothing to a list of addresses. A filter with an empty value finds
    // nothing rather than everything, and quotes or brackets inside a value are compared as plain
    // text.
    const std::pair<std::string, Json> filters[] = {
        {"url$in=" + b + "," + a + ",", List({"b", "a"})},
        {"client_version$lte=002.005.999&client_version$gte=002.000.000", List({"b"})},
        {"user.href=&_access_token=", List({})},
        {"url$in=", List({})},
        {"client_version$gte=", List({})},
        {"user.href=x'+OR+'1'='1", List({})},
        {"url$in=x%22])+OR+1--", List({})},
    };
    for (const auto& [filter, names] : filters)
        EXPECT_EQ(Each("/name", "/zavvos?" + filter), names) << filter;
}

TEST_F(ServerProjects, ScoresThatCanNeverSucceedAreRefusedInWordsThatStopTheResending) {
    const Account ada = SignUp("ada");
    const std::string game = Save(ada, "Game");
    // In turn: no account, a token that is not valid, no project, a project that was not saved on
    // the server, and a value that is not a number.
    const Form refused[] = {
        Account().Signs({{"zavvo", game}, {"value", "1"}}),
        Account{ada.href, "stale"}.Signs({{"zavvo", game}, {"value", "1"}}),
        ada.Signs({{"zavvo", ""}, {"value", "1"}}),
        ada.Signs({{"zavvo", "temp/Offline game"}, {"value", "1"}}),
        ada.Signs({{"zavvo", game}, {"value", "NaN"}}),
    };
    for (const Form& form : refused)
        EXPECT_THAT(Post("/scores", form).Error(), MatchesRegex("(missing required arg|prohibited).*"));
    EXPECT_EQ(Objects("/scores"), List({}));
}

TEST_F(ServerProjects, SharedLinkShowsTheGameWithoutRunningItsName) {
    const std::string game = Save(SignUp("ada"), "<script>x</script>", {{"description", "<img src=x>"}});
    // Drops the 8 characters of "/zavvos/" and leaves the bare id.
    const Answer page = Get("/web?id=" + game.substr(8));
    EXPECT_THAT(page.body, testing::HasSubstr("href=\"zavvo://play?project=" + game + "\""));
    // The whole page is searched, not just the name and description, so the page itself cannot use
    // script or img tags without failing here.
    EXPECT_THAT(page.body, testing::Not(testing::ContainsRegex("<script|<img")));
    EXPECT_EQ(Get("/web?id=nosuchgame00").status, 404);
}

} // namespace
} // namespace zavvo::server
