#pragma once

#include "engine/Engine.h"

namespace zavvo {

enum class QVL_TimersType { GUI, Game };

/// A clock for the interface and one for the game, each of which can be paused.
class QVL_TimeManager final : public EngineSystem {
public:
    static QVL_TimeManager& I() { return Engine::Get<QVL_TimeManager>(); }

    static void SetPause(QVL_TimersType type, bool isPaused) { Flag(type) = isPaused; }
    static bool IsPaused(QVL_TimersType type) { return Flag(type); }
    static float GetDeltaTime(QVL_TimersType type) { return IsPaused(type) ? 0 : Time::UnscaledDelta(); }

private:
    static bool& Flag(QVL_TimersType type) { return I().isPausedArray.at(static_cast<std::size_t>(type)); }

    std::array<bool, 2> isPausedArray{};
};

} // namespace zavvo
