#pragma once

#include <chrono>

#include <QTimer>

namespace zavvo {

/// Steps the engine by real time, `Time::TargetFrameRate` times a second, from the window system's loop. Once for a
/// second nothing has asked for that rate (the user's input, or `Time::KeepFullRate`: a game that runs, a new picture,
/// a task that works frame by frame, a device) and no voice plays, it rests, and steps five times a second: a still
/// screen has nothing new to show, and every step wakes the processor.
class GameLoop {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration StillnessBeforeRest = std::chrono::seconds(1);
    static constexpr Clock::duration RestingInterval = std::chrono::milliseconds(200);

    GameLoop();

    /// The time while the loop stood still is not made up for.
    void SetRunning(bool running);
    /// The user did something: a resting loop steps at once, and at the full rate again.
    void Stir();
    /// Whether the last step found the screen still, and the next comes at the resting pace.
    bool IsResting() const { return resting; }

private:
    void Step();

    QTimer timer;
    Clock::time_point lastStep;
    Clock::time_point due;
    Clock::time_point lastStirred;
    bool resting = false;
};

} // namespace zavvo
