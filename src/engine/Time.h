#pragma once

#include <cstdint>
#include <utility>

#include "engine/World.h"

namespace zavvo {

/// The engine's clock, in seconds. It moves only when a frame is stepped, and starts anew with each `Engine`.
class Time {
public:
    /// The frame's scaled duration; `World::PhysicsStep` during a physics step.
    static float Delta() { return state.delta; }
    static float UnscaledDelta() { return state.unscaledDelta; }
    static double Now() { return state.now; }
    static double UnscaledNow() { return state.unscaledNow; }
    /// Time since the engine started, slow frames counted in full.
    static double RealNow() { return state.realNow; }
    /// The first frame is 1.
    static std::uint64_t FrameCount() { return state.frameCount; }

    /// 0 stops physics steps and scaled waits. Takes effect with the next frame.
    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    /// How many frames a second whoever steps the engine should aim for.
    static int TargetFrameRate() { return state.targetFrameRate; }
    static void SetTargetFrameRate(int rate) { state.targetFrameRate = rate; }

    /// Asks whoever steps the engine to keep `TargetFrameRate`, since something moves or waits on the world outside:
    /// a still screen is stepped only a few times a second. Asked in a frame, it holds for that frame.
    static void KeepFullRate() { state.fullRateAsked = true; }
    /// Whether it was asked since the last call.
    static bool TakeFullRateAsked() { return std::exchange(state.fullRateAsked, false); }

private:
    friend class Engine;

    struct State {
        float delta;
        float unscaledDelta;
        double now;
        double unscaledNow;
        double realNow;
        std::uint64_t frameCount;
        float scale;
        int targetFrameRate;
        bool fullRateAsked;
    };
    static constexpr State Initial{.scale = 1, .targetFrameRate = World::FramesPerSecond};
    static inline State state = Initial;
};

} // namespace zavvo
