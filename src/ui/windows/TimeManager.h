#pragma once

#include "engine/Engine.h"

namespace zavvo {

enum class TimersType { GUI, Game };

/// A clock for the interface and one for the game, each of which can be paused.
class TimeManager final : public EngineSystem {
public:
    static TimeManager& I() { return Engine::Get<TimeManager>(); }

    static void SetPause(TimersType type, bool isPaused) { Flag(type) = isPaused; }
    static bool IsPaused(TimersType type) { return Flag(type); }
    static float GetDeltaTime(TimersType type) { return IsPaused(type) ? 0 : Time::UnscaledDelta(); }

private:
    static bool& Flag(TimersType type) { return I().isPausedArray.at(static_cast<std::size_t>(type)); }

    std::array<bool, 2> isPausedArray{};
};

} // namespace zavvo
