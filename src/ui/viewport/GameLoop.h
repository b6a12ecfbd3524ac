#pragma once

#include <chrono>

#include <QTimer>

namespace zavvo {

/// Steps the engine by real time, `Time::TargetFrameRate` times a second, from the window system's loop.
class GameLoop {
public:
    GameLoop();

    /// The time while the loop stood still is not made up for.
    void SetRunning(bool running);

private:
    using Clock = std::chrono::steady_clock;

    void Step();

    QTimer timer;
    Clock::time_point lastStep;
    Clock::time_point due;
};

} // namespace zavvo
