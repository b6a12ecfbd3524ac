/*
 * Drives the engine from a timer that each step arms anew for the moment when the next frame is
 * due.
 */
#include "ui/viewport/GameLoop.h"

#include "engine/Engine.h"
#include "platform/media/SoundDevice.h"

namespace zavvo {

GameLoop::GameLoop() {
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { Step(); });
}

void GameLoop::SetRunning(bool running) {
    if (!running) {
        timer.stop();
    } else if (!timer.isActive()) {
        // Starting afresh from now keeps the stopped time out of the next step's duration.
        lastStep = due = lastStirred = Clock::now();
        resting = false;
        timer.start(0);
    }
}

void GameLoop::Stir() {
    lastStirred = Clock::now();
    if (std::exchange(resting, false) && timer.isActive()) {
        // At rest the next frame was due up to 200 ms ahead, and later frames would be counted
        // from there.
        due = lastStirred;
        timer.start(0);
    }
}

void GameLoop::Step() {
    using namespace std::chrono;
    const Clock::time_point now = Clock::now();
    Engine::Current().Step(duration<double>(now - std::exchange(lastStep, now)).count());
    if (Time::TakeFullRateAsked() || SoundDevice::Sounding())
        lastStirred = now;
    resting = now - lastStirred >= StillnessBeforeRest;
    const Clock::duration interval =
        resting ? RestingInterval : nanoseconds(1s) / std::clamp(Time::TargetFrameRate(), 1, 1000);
    // Counting from when the frame was due keeps the rate exact; frames that were missed altogether are dropped.
    due = std::max(due + interval, now);
    // Rounded up, so that no frame comes early: 16.67 ms becomes 17.
    timer.start(std::max(ceil<milliseconds>(due - Clock::now()), 0ms));
}

} // namespace zavvo
