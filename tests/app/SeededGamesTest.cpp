#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"

namespace zavvo {
namespace {

using SeededGames = AppTest;

TEST_F(SeededGames, EachOpensFromItsLinkAndPlaysWithoutComplaint) {
    const Json manifest = Json::parse(Files::Read(Paths::Share() / "samples/samples.json").value());
    ASSERT_FALSE(manifest.at("games").empty());
    for (const Json& game : manifest["games"]) {
        // The id does double duty: it forms the project path of the link and names the screenshot.
        const std::string id = game.at("id");
        SCOPED_TRACE(id);
        Launch({.link = "zavvo://play?project=/zavvos/" + id});
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        WaitForNetwork();
        EXPECT_EQ(ui->TextOf("LoadingManager/title"), game.at("name").get<std::string>());
        EXPECT_FALSE(ui->Shows("warningPanel"));

        ui->Click("LoadingManager/play");
        ui->Step(30);
        EXPECT_TRUE(GameBuilder::Scene().Play().IsRunning());
        ui->Shot(QString::fromStdString("sample-" + id));
    }
}

TEST_F(SeededGames, ALinkShowsTheScoresPostedForTheGameInItsOwnTerms) {
    struct Case {
        std::string id;
        float ada, mika;
        std::string rows;
    };
    // The same two users rank by opposite rules. In SampleRocket the larger score wins, 120 before
    // 95. In SampleRacing the smaller one wins and is shown as minutes and seconds, so 61 reads
    // 01:01 and comes before 83 as 01:23.
    for (const auto& [id, ada, mika, rows] : {Case{"SampleRocket", 95, 120, "1.mika 120, 2.ada 95"},
                                              Case{"SampleRacing", 83, 61, "1.mika 01:01, 2.ada 01:23"}}) {
        SCOPED_TRACE(id);
        ApiDataZavvoHeader game;
        game.Url = "/zavvos/" + id;
        for (const auto& [user, value] : {std::pair("ada", ada), {"mika", mika}}) {
            As(user, [&] {
                const HttpRequestPtr score =
                    ApiRequest::SendLeaderboardScore({}, value, UserData::I().UserHref(), game);
                EXPECT_TRUE(TestServer::Fetch(score).IsSuccess());
            });
        }
        Launch({.link = "zavvo://play?project=" + game.Url, .user = "ada"});
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        WaitForNetwork();
        // Waiting for the second row ensures that both scores are listed before either row is
        // read.
        ASSERT_TRUE(ui->WaitFor("row2"));
        const auto row = [&](const QString& name) {
            return ui->TextOf(name + "/place") + ui->TextOf(name + "/user") + " " + ui->TextOf(name + "/score");
        };
        EXPECT_EQ(row("row1") + ", " + row("row2"), rows);
        EXPECT_FALSE(ui->Shows("footer"));
        ui->Shot(QString::fromStdString("sample-scores-" + id));
        Quit();
    }
}

} // namespace
} // namespace zavvo
