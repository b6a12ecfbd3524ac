#include "Program.h"
#include "platform/files/Settings.h"
#include "runtime/infra/CacheProxy.h"
#include "support/GameBuilder.h"
#include "ui/utilities/WindowResizeListener.h"

#include <QImage>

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

TEST_F(Program, OnASmallScreenTheWindowOpensWithinTheScreenAndItsLeastSizeAndIsDrawn) {
    struct Case {
        int width, height;
        QSize opened;
    };
    // The settings may be edited by hand, or left by a run on another screen.
    for (const Case& size : {Case{1024, 768, {1024, 600}}, Case{0, 0, {600, 600}}, Case{-5, -300, {600, 600}},
                             Case{100'000, 100'000, {1024, 600}}, Case{700, -1, {700, 600}}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
        Settings::SetInt(WindowResizeListener::WidthKey, size.width);
        Settings::SetInt(WindowResizeListener::HeightKey, size.height);
        const PrivateDisplay screen({1024, 600});
        QProcess program;
        Start(program, Run{.display = screen.Name()});
        ASSERT_TRUE(ServerSees("/tabs"));
        // The window, and not the unmapped one that leads its group under the same name. A search is asked again, as
        // windows that come and go while it looks make it fail.
        const std::string geometry = fmt::format("Geometry: {}x{}", size.opened.width(), size.opened.height());
        std::string found;
        EXPECT_TRUE(Application::PumpUntil([&] {
            const QString window =
                QString(screen.Run("xdotool", {"search", "--onlyvisible", "--name", "^Zavvo$"})).section('\n', 0, 0);
            found = window.isEmpty() ? "" : screen.Run("xdotool", {"getwindowgeometry", window}).toStdString();
            return found.find(geometry) != std::string::npos;
        })) << geometry
            << ", found " << found;
        // The feed's backdrop, and not the black of a window that draws nothing, fills it to its far corner.
        const QPoint corner(size.opened.width() - 5, size.opened.height() - 5);
        const auto drawn = [&] {
            QProcess grab;
            grab.setProcessEnvironment(screen.Environment());
            grab.start("import", {"-window", "root", "png:-"});
            grab.waitForFinished();
            const QImage shot = QImage::fromData(grab.readAllStandardOutput(), "PNG");
            return !shot.isNull() && shot.pixelColor(corner).lightness() > 20;
        };
        EXPECT_TRUE(Application::PumpUntil(drawn, std::chrono::seconds(20)));
        program.terminate();
        EXPECT_TRUE(EndsWell(program));
    }
}

TEST_F(Program, TheWindowOpensAtTheSizeItWasLeftAtWhetherClosedOrEndedByASignal) {
    const PrivateDisplay screen({1024, 600});
    // The window, and not the unmapped one that leads its group under the same name. A search is asked again, as
    // windows that come and go while it looks make it fail.
    const QStringList find{"search", "--onlyvisible", "--name", "^Zavvo$"};
    QString window;
    std::size_t runs = 0;
    const auto open = [&](QProcess& program, QSize size) {
        Start(program, Run{.display = screen.Name()});
        EXPECT_TRUE(ServerSees("/tabs", ++runs));
        const std::string geometry = fmt::format("Geometry: {}x{}", size.width(), size.height());
        EXPECT_TRUE(Application::PumpUntil([&] {
            window = QString(screen.Run("xdotool", find)).section('\n', 0, 0);
            return !window.isEmpty() &&
                   screen.Run("xdotool", {"getwindowgeometry", window}).toStdString().find(geometry) !=
                       std::string::npos;
        })) << geometry;
    };
    struct Case {
        std::string end;
        QSize size;
    };
    for (const auto& [end, size] : {Case{"closed", {1000, 600}}, Case{"SIGTERM", {820, 600}}}) {
        SCOPED_TRACE(end);
        Settings::SetInt(WindowResizeListener::WidthKey, 640);
        Settings::SetInt(WindowResizeListener::HeightKey, 600);
        QProcess program;
        open(program, {640, 600});
        screen.Run("xdotool", {"windowsize", window, QString::number(size.width()), QString::number(size.height())});
        // Drawn to its new corner, it has taken the size in.
        const auto drawn = [&] {
            const QImage shot = QImage::fromData(screen.Run("import", {"-window", "root", "png:-"}), "PNG");
            return !shot.isNull() && shot.pixelColor(size.width() - 5, size.height() - 5).lightness() > 20;
        };
        ASSERT_TRUE(Application::PumpUntil(drawn, std::chrono::seconds(20)));
        if (end == "closed")
            screen.AskToClose(window.toUInt());
        else
            program.terminate();
        EXPECT_TRUE(EndsWell(program));
        EXPECT_EQ(Settings::GetInt(WindowResizeListener::WidthKey), size.width());
        EXPECT_EQ(Settings::GetInt(WindowResizeListener::HeightKey), size.height());
        EXPECT_EQ(Settings::GetInt(WindowResizeListener::FullscreenKey), 0);
    }
    QProcess program;
    open(program, {820, 600});
    program.terminate();
    EXPECT_TRUE(EndsWell(program));
}

} // namespace
} // namespace zavvo
