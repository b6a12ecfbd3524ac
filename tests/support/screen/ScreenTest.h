#pragma once

#include "support/EngineTest.h"
#include "support/screen/ScreenDriver.h"

namespace zavvo {

/// An empty scene in the real window, in English, on a fresh data folder. Add the controllers under test.
class ScreenTest : public EngineTest {
protected:
    /// While the driver still listens, so that a face which outlives its controller fails the test.
    ~ScreenTest() override {
        engine.DestroyScene();
        ui.Step();
    }

    GameWindow window;
    ScreenDriver ui{window};
};

} // namespace zavvo
