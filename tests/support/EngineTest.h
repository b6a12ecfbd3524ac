#pragma once

#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace zavvo {

/// A fresh engine with an empty scene.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1, double secondsEach = World::FrameTime) {
        for (int i = 0; i < frames; ++i)
            engine.Step(secondsEach);
    }

    Engine engine;
};

/// Matches a `Vec2` or the x and y of a `Vec3`.
MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

} // namespace zavvo
