/*
 * Steps the engine frame by frame and checks when windows, scenarios and pages change state,
 * become hidden and run their callbacks. The window tests share one fixture window named Red,
 * reached directly or by name through the WindowManager singleton, and a counter that callbacks
 * raise. Exact step counts matter here: a check just before and just after a change pins the frame
 * in which it happens.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "ui/pages/PageManager.h"
#include "ui/windows/Demos.h"
#include "ui/windows/WindowClipScenario.h"

namespace zavvo {
namespace {

using enum WindowStates;

class Windows : public EngineTest {
protected:
    CanvasWindow& Add(const std::string& name = "Red") {
        // The scale curve runs to 0.5 and the opacity curve only to 0.3, so scale is still moving
        // when opacity is done.
        const AnimationClip clip{{{ClipProperty::Opasity, AnimationCurve::Linear(0, 0, 0.3f, 1)},
                                  {ClipProperty::Scale, AnimationCurve::Linear(0, 0, 0.5f, 2)}}};
        CanvasWindow& added = CanvasWindow::Create(name, nullptr, {clip, clip});
        manager.Windows.emplace_back(&added);
        return added;
    }

    // Members are initialised in this order, and Add uses the manager, so it must stay above the
    // window.
    WindowManager& manager = WindowManager::I();
    CanvasWindow& window = Add();
    int finished = 0;
    std::function<void()> count = [this] { ++finished; };
};

TEST_F(Windows, AClipTakesFourteenStepsAtAnyTimeScaleAndFrameRate) {
    // The three rounds change time scale and frame length, yet the clip must end on the same step,
    // so it advances per step and not by elapsed time. The last round leaves the scale at 1 for
    // the code below.
    for (const auto& [scale, seconds] : {std::pair(1.f, 1 / 30.), {0.f, 1 / 30.}, {1.f, 1 / 60.}}) {
        Time::SetScale(scale);
        finished = 0;
        window.Open(false, false, false, {}, count);
        Step(13, seconds);
        EXPECT_EQ(std::pair(window.State(), finished), std::pair(Opening, 0));
        Step(1, seconds);
        EXPECT_EQ(std::pair(window.State(), finished), std::pair(Open, 1));
        EXPECT_EQ(window.GetNode().LocalScale(), Vec3(2, 2, 1));
    }
    // The third flag turns the clip round: fourteen steps now end at scale 0, where the curve
    // begins.
    window.Open(false, false, true);
    Step(14);
    EXPECT_EQ(window.Scale(), 0);
}

TEST_F(Windows, ClosingTakesOverFromOpeningWhoseCallbackNeverRuns) {
    manager.OpenWindow("Red", {.modal = true, .onFinish = count});
    Step(4);
    EXPECT_TRUE(window.IsShadowShown());
    manager.CloseWindow("Red");
    // Closing picks up partway through the clip, so nine steps are enough where a whole clip needs
    // fourteen.
    EXPECT_NEAR(window.ClipTime(), 0.24, 1e-5);
    EXPECT_FALSE(window.IsShadowShown());
    Step(9);
    EXPECT_EQ(std::pair(window.State(), finished), std::pair(Close, 0));
    EXPECT_FALSE(window.IsShown());
}

TEST_F(Windows, ForceIsAtOnceButDeactivatesAFrameLater) {
    Add();
    manager.OpenWindow("red", {.force = true, .onFinish = count});
    manager.OpenWindow("Red", {.force = true, .onFinish = count});
    // Forced calls run their callbacks before they return, as no step has passed yet.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(window.Opacity(), 1);
    Step();
    manager.OpenWindow("Red", {.force = true, .onFinish = count});
    manager.CloseWindow("Red", {.force = true, .onFinish = count});
    EXPECT_EQ(finished, 4);
    // The forced close has already reported, but the window counts as shown and open until the
    // next step.
    EXPECT_TRUE(window.IsShown() && manager.IsOpen("Red"));
    Step();
    EXPECT_FALSE(window.IsShown() || manager.IsOpen("Red"));
}

TEST_F(Windows, ACallbackMayTurnItsOwnWindowRound) {
    // The callback closes the window from inside the open call, so that call must not write its
    // own state afterwards, or Close would be lost.
    manager.OpenWindow("Red", {.force = true, .onFinish = [&] { manager.CloseWindow("Red", {.force = true}); }});
    Step();
    EXPECT_EQ(window.State(), Close);
    manager.OpenWindow("Red");
    manager.CloseWindow("Red", {.onFinish = [&] { manager.OpenWindow("Red"); }});
    // Thirty steps leave room for the close and then for the fourteen steps of the opening that
    // its callback starts.
    Step(30);
    EXPECT_TRUE(window.IsShown() && window.State() == Open);
}

TEST_F(Windows, AScenarioPlaysItsStepsInOrderAndOnlyOnceAtATime) {
    CanvasWindow& second = Add("Blue");
    auto& scenario = Node::Create("Scenario").AddComponent<WindowClipScenario>();
    scenario.Windows = {{.Window = &window}, {.Window = &second, .Force = true, .DelayBefore = 0.5f}};
    Input::PostKey(KeyCode::S, true);
    Step(20);
    // The key has already started the scenario, so this call must do nothing. A restart would have
    // the first clip running again five steps later, but the clip time is still -1.
    scenario.PlayScenario();
    Step(5);
    EXPECT_EQ(window.ClipTime(), -1);
    EXPECT_TRUE(window.State() == Opening && !second.IsShown());
    Step(10);
    EXPECT_EQ(second.Scale(), 2);

    scenario.GetNode().AddComponent<DemoWindowManager>();
    Input::PostKey(KeyCode::Alpha4, true);
    Step(2);
    EXPECT_FALSE(window.IsShown());
}

TEST_F(Windows, AModalPageHoldsTheOthersAndLeavesASharedWindowShowing) {
    const auto add = [](const char* name) {
        Node& node = Node::Create(name);
        node.AddComponent<WindowAnimator>().transitions = {{"Open", {"Open state", 0.2f}},
                                                           {"Close", {"Entry point", 0.2f}}};
        return &node.AddComponent<PageWindow>();
    };
    PageWindow *list = add("List"), *bar = add("Bar"), *form = add("Form");
    // Both pages hold bar, so closing Edit must hide form and leave bar to Home.
    PageManager::I().AddPage("Home", {list, bar});
    PageManager::I().AddPage("Edit", {bar, form});
    PageManager::ForceOpen("Home", "Open");
    Step(2);
    EXPECT_TRUE(PageManager::IsOpen("Home"));

    PageManager::OpenModal("Edit", "Open", count);
    Step(3);
    EXPECT_FALSE(PageManager::IsOpen("Edit"));
    Step(6);
    PageManager::OpenModal("Edit", "Open", count);
    EXPECT_TRUE(!list->BlocksRaycasts() && bar->BlocksRaycasts() && form->BlocksRaycasts());

    PageManager::Close("Edit", "Close", count);
    // Two OpenModal calls have led to one callback by now; the second count comes from the close,
    // once its transition has run.
    EXPECT_EQ(finished, 1);
    Step(9);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(list->BlocksRaycasts() && bar->BlocksRaycasts() && bar->IsShowed());
    EXPECT_FALSE(form->GetNode().IsActive() || PageManager::IsOpen("Edit"));
}

} // namespace
} // namespace zavvo
