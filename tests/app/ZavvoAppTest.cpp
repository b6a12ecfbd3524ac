/*
 * Runs the application once in its window, then checks how its command line is parsed. A component
 * in the scene has the window closed from within the running frames, which lets Run return; the
 * exit status, quit count, screen size and data folder are checked after that.
 */
#include "app/ZavvoApp.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "platform/files/Paths.h"
#include "support/TemporaryFolder.h"

#include <QTimer>
#include <gmock/gmock.h>

namespace zavvo {
namespace {

/// Closes the window after a few frames.
class Closer final : public Component {
public:
    Closer(QWindow& window, int& quits) : window(window), quits(quits) {}

private:
    void OnFrame() override {
        // The zero timer leaves the close to the event loop, so it does not happen inside a frame
        // callback.
        if (Time::FrameCount() == 3)
            QTimer::singleShot(0, &window, &QWindow::close);
    }
    void OnApplicationQuit() override { ++quits; }

    QWindow& window;
    int& quits;
};

TEST(ZavvoApp, RunsTheEngineInItsWindowUntilThatIsClosed) {
    // Locals are destroyed in reverse order, so quits outlives app, whose component refers to it.
    const TemporaryFolder folder;
    int quits = 0;
    ZavvoApp app({.dataFolder = folder / "pupil"});
    Node& closer = Node::Create("Closer");
    closer.KeepAcrossScenes();
    closer.AddComponent<Closer>(app.Window(), quits);
    app.Window().resize(800, 600);

    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Screen::Size(), Vec2(800, 600));
    EXPECT_EQ(Paths::Data(), folder / "pupil");
}

TEST(LaunchOptions, ReadsTheCommandLineOrGivesAnExitStatus) {
    // The result holds options or an exit status, and std::get throws if it holds the other one.
    const auto parse = [](std::vector<const char*> words) { return LaunchOptions::Parse(words.size(), words.data()); };
    const auto options = std::get<LaunchOptions>(
        parse({"zavvo", "--data", "here", "zavvo://play?project=/zavvos/7", "--server", "http://school:80/"}));
    EXPECT_EQ(options.link, "zavvo://play?project=/zavvos/7");
    EXPECT_EQ(options.dataFolder, "here");
    EXPECT_EQ(options.serverUrl, "http://school:80/");

    EXPECT_EQ(std::get<int>(parse({"zavvo", "--help"})), 0);
    EXPECT_EQ(std::get<int>(parse({"zavvo", "--server", "school"})), 2);
    EXPECT_EQ(std::get<int>(parse({"zavvo", "--data"})), 2);
}

} // namespace
} // namespace zavvo
