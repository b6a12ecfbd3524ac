#include "support/screen/EditorTest.h"

namespace zavvo {
namespace {

using Toolbar = EditorTest;

TEST_F(Toolbar, PlayLeavesOnlyTheStopButton) {
    Select(Place("Cat"));
    ui.ShotAtEverySize("editor");
    ui.Click("play");
    EXPECT_TRUE(Scene().IsRunning());
    for (const char* control : {"play", "undo", "library", "zoomIn", "gizmoFrame"})
        EXPECT_FALSE(ui.Shows(control)) << control;
    ui.Click("stop");
    EXPECT_FALSE(Scene().IsPlaying());
    EXPECT_TRUE(ui.Shows("library"));
}

} // namespace
} // namespace zavvo
