#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"

namespace zavvo {
namespace {

using SeededGames = AppTest;

TEST_F(SeededGames, EachOpensFromItsLinkAndPlaysWithoutComplaint) {
    const Json manifest = Json::parse(Files::Read(Paths::Share() / "samples/samples.json").value());
    ASSERT_FALSE(manifest.at("games").empty());
    for (const Json& game : manifest["games"]) {
        const std::string id = game.at("id");
        SCOPED_TRACE(id);
        Launch({.link = "zavvo://play?project=/zavvos/" + id});
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        WaitForNetwork();
        EXPECT_EQ(ui->TextOf("LoadingManager/title"), game.at("name").get<std::string>());
        EXPECT_FALSE(ui->Shows("warningPanel"));

        ui->Click("LoadingManager/play");
        ui->Step(30);
        EXPECT_TRUE(GameBuilder::Scene().IsRunning());
        ui->Shot(QString::fromStdString("sample-" + id));
    }
}

} // namespace
} // namespace zavvo
