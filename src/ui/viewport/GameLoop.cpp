#include "ui/viewport/GameLoop.h"

#include "engine/Engine.h"

namespace zavvo {

GameLoop::GameLoop() {
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { Step(); });
}

void GameLoop::SetRunning(bool running) {
    if (!running) {
        timer.stop();
    } else if (!timer.isActive()) {
        lastStep = due = Clock::now();
        timer.start(0);
    }
}

void GameLoop::Step() {
    using namespace std::chrono;
    const Clock::time_point now = Clock::now();
    // Counting from when the frame was due keeps the rate exact; frames that were missed altogether are dropped.
    due = std::max(due + nanoseconds(1s) / std::clamp(Time::TargetFrameRate(), 1, 1000), now);
    timer.start(ceil<milliseconds>(due - now));
    Engine::Current().Step(duration<double>(now - std::exchange(lastStep, now)).count());
}

} // namespace zavvo
