#include "app/ZavvoApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "platform/media/SoundDevice.h"
#include "screens/account/LoginPanel.h"
#include "support/TemporaryFolder.h"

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

/// The program as `main` starts it, with speakers and its own server, on a fresh data folder, which opens on the forced
/// sign-in window. `open` goes on from there; then the program is left alone for 30 seconds, and the ticks of those
/// are counted, with the share of a core that they make.
void Idle(benchmark::State& state, const std::function<void()>& open) {
    const TemporaryFolder folder;
    SoundDevice::OpenSpeakers();
    {
        ZavvoApp app({.dataFolder = folder.Path().string()});
        app.Open();
        app.Window().StartClock();
        Application::PumpUntil([] { return Scenes::I().ActiveIndex() > 0; });
        Rest(3s);
        open();
        // The window's entrance, and what loads behind it.
        Rest(3s);
        for (auto _ : state) {
            const long before = Ticks();
            Rest(Watched);
            const auto ticks = static_cast<double>(Ticks() - before);
            const auto perSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
            state.SetIterationTime(ticks / perSecond);
            state.counters["ticks"] = ticks;
            state.counters["percent_of_a_core"] = 100 * ticks / perSecond / std::chrono::seconds(Watched).count();
        }
    }
    SoundDevice::Close();
}

void IdleSignIn(benchmark::State& state) {
    Idle(state, [] {});
}
BENCHMARK(IdleSignIn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void IdleSignUp(benchmark::State& state) {
    Idle(state, [] { Node::FindComponents<LoginPanel>().at(0)->OnCreateNewClick(); });
}
BENCHMARK(IdleSignUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
