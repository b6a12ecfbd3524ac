#include "app/ZavvoApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "platform/media/SoundDevice.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "runtime/scene/EnvironmentManager.h"
#include "screens/account/LoginPanel.h"
#include "services/api/UserData.h"
#include "support/TemporaryFolder.h"
#include "support/server/TestServer.h"
#include "ui/player/LoadingManager.h"
#include "ui/startup/TransitionManager.h"

#include <benchmark/benchmark.h>
#include <sys/times.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include <QEventLoop>
#include <QTimer>

namespace zavvo {
namespace {

using namespace std::chrono_literals;

constexpr auto Watched = 30s;

/// What the whole process has spent on the processor, in the kernel's clock ticks.
long Ticks() {
    tms spent{};
    times(&spent);
    return static_cast<long>(spent.tms_utime + spent.tms_stime);
}

/// Runs the window system's loop by real time, as the program does while nobody touches it.
void Rest(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Shows(std::string_view scene) {
    return Scenes::I().ActiveName() == scene && !Scenes::I().IsLoadPending();
}

/// The program as `main` starts it, with speakers and its own server, on a fresh data folder: without a link it opens
/// on the forced sign-in window. `open` goes on from there; then the program is left alone for 30 seconds, and the
/// ticks of those are counted, with the share of a core that they make and the frames that the window drew.
void Idle(benchmark::State& state, const std::string& link, const std::function<void()>& open) {
    const TemporaryFolder folder;
    SoundDevice::OpenSpeakers();
    {
        ZavvoApp app({.link = link, .dataFolder = folder.Path().string()});
        app.Open();
        app.Window().StartClock();
        Application::PumpUntil([] { return Scenes::I().ActiveIndex() > 0 && !Scenes::I().IsLoadPending(); });
        Rest(3s);
        open();
        // The window's entrance, and what loads behind it.
        Rest(3s);
        int frames = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&app.Window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        for (auto _ : state) {
            frames = 0;
            const long before = Ticks();
            Rest(Watched);
            const auto ticks = static_cast<double>(Ticks() - before);
            const auto perSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
            state.SetIterationTime(ticks / perSecond);
            state.counters["ticks"] = ticks;
            state.counters["percent_of_a_core"] = 100 * ticks / perSecond / std::chrono::seconds(Watched).count();
            state.counters["frames_drawn"] = frames;
        }
        QObject::disconnect(counting);
    }
    SoundDevice::Close();
}

void IdleSignIn(benchmark::State& state) {
    Idle(state, "", [] {});
}
BENCHMARK(IdleSignIn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void IdleSignUp(benchmark::State& state) {
    Idle(state, "", [] { Node::FindComponents<LoginPanel>().at(0)->OnCreateNewClick(); });
}
BENCHMARK(IdleSignUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The screens on which a child leaves a game that its link opened, after two seconds of play.
enum class Screen { Feed, Editor, PausedGame };

void PlayForTwoSeconds() {
    Application::PumpUntil([] { return LoadingManager::I().property("loaded").toBool(); });
    LoadingManager::I().Play();
    Rest(2s);
}

/// A child who is signed in, as one must be to see the feed rather than the sign-in window over it.
void IdleWithAGame(benchmark::State& state, const std::string& id, Screen screen) {
    Idle(state, "zavvo://play?project=/zavvos/" + id, [&state, screen] {
        TestServer::SignIn();
        PlayForTwoSeconds();
        switch (screen) {
        case Screen::Feed:
            LoadingManager::I().ReturnToMenu();
            Application::PumpUntil([] { return Shows(UserData::I().LastFeedSceneName); });
            if (!UserData::I().IsUserLoggedIn())
                state.SkipWithError("the child is not signed in, and the sign-in window covers the feed");
            break;
        case Screen::Editor: {
            // As the remix button does for a child who is signed in.
            ApiDataZavvo& project = *UserData::I().CurrentZavvo;
            project.isRemix = true;
            project.remixSource = project.header->Url;
            TransitionManager::I().LoadEditor();
            Application::PumpUntil([] {
                const EnvironmentManager* scene = EnvironmentManager::Instance();
                return Shows(SceneNames::Editor) && scene && scene->SceneObjects().size() > 1;
            });
            break;
        }
        case Screen::PausedGame: LoadingManager::I().Pause(false); break;
        }
    });
}

// In the order of the tabs' pages.
[[maybe_unused]] const bool Registered = [] {
    for (const auto& [name, screen] : {std::pair{"IdleFeed/", Screen::Feed}, std::pair{"IdleEditor/", Screen::Editor},
                                       std::pair{"IdlePausedGame/", Screen::PausedGame}}) {
        for (const char* id :
             {"SampleFoxRun", "SampleRocket", "SampleBricks", "SampleRacing", "SampleFlying", "SampleDances"})
            benchmark::RegisterBenchmark((std::string(name) + id).c_str(), IdleWithAGame, std::string(id), screen)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace zavvo
