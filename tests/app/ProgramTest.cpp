#include "Program.h"
#include "runtime/infra/CacheProxy.h"
#include "support/GameBuilder.h"

namespace zavvo {
namespace {

TEST_F(Program, ASecondOneHandsOverItsLinkAndAKilledOneBlocksNothing) {
    const ApiDataZavvoHeader fox = Publish("mika", MakeGame("Fox"));
    const ApiDataZavvoHeader cart = Publish("mika", MakeGame("Cart"));
    QProcess first, second, third;
    Start(first);
    ASSERT_TRUE(ServerSees("/tabs"));
    Start(second, LinkTo(fox));
    EXPECT_TRUE(EndsWell(second));
    EXPECT_TRUE(ServerSees(fox.Url.substr(8)));

    first.kill();
    first.waitForFinished();
    Start(third, LinkTo(cart));
    EXPECT_TRUE(ServerSees(cart.Url.substr(8)));
    third.terminate();
    EXPECT_TRUE(EndsWell(third));
    EXPECT_THAT((first.readAll() + third.readAll()).toStdString(), testing::Not(testing::HasSubstr(".qml")));
}

TEST_F(Program, AskedToStopItAutosavesTheEditor) {
    ApiDataZavvo game = MakeGame("Fox", [] { GameBuilder::Add("Unsaved"); });
    game.header = Publish("mika", game);
    CacheProxy::Save(game, "autosave");
    QProcess program;
    Start(program);
    // The editor has opened the autosave once it fetches the cover.
    ASSERT_TRUE(ServerSees(game.header->ImageUrl.substr(game.header->ImageUrl.rfind('/'))));
    program.terminate();
    EXPECT_TRUE(EndsWell(program));
    EXPECT_THAT(CacheProxy::Load<ApiDataZavvo>("autosave").data, testing::HasSubstr("Unsaved"));
}

TEST_F(Program, OnASmallScreenTheWindowOpensNoLargerThanTheScreen) {
    const PrivateDisplay screen({1024, 600});
    QProcess program;
    Start(program, Run{.display = screen.Name()});
    ASSERT_TRUE(ServerSees("/tabs"));
    QProcess look;
    look.setProcessEnvironment(screen.Environment());
    look.start("xdotool", {"search", "--sync", "--name", "^Zavvo$", "getwindowgeometry"});
    ASSERT_TRUE(look.waitForFinished());
    EXPECT_THAT(look.readAllStandardOutput().toStdString(), testing::HasSubstr("Geometry: 1024x600"));
    program.terminate();
    EXPECT_TRUE(EndsWell(program));
}

} // namespace
} // namespace zavvo
