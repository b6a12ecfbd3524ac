/*
 * Implements the game-wide settings, conditions and actions. BehaviorSetup registers them by name;
 * changed properties then reach the scene's view through PropertyUpdated, while conditions read
 * either input state or the clock kept here. That clock, the scene-start flag and the repeat
 * timers are reset together in RuntimeToggledLogic whenever running is switched on or off. Within
 * a frame, EventManagerTick advances the clock and EventManagerLateTick retires the start flag.
 * Much of the code also has to work while environmentManager is null.
 */
#include "runtime/globals/ZSystemBehavior.h"

#include "engine/Time.h"
#include "platform/system/Desktop.h"
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "runtime/globals/ZGlobalLastTouchPositionBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/ports/BackgroundPort.h"
#include "runtime/ports/SceneSwitcherPort.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

using Scene = BaseEnvironmentManager;
using LastTouch = ZGlobalLastTouchPositionBehavior;

ZProperty Duration(Symbol label) {
    return NumberField(label).Hint(&EditorHints::updateRate, 0.01f);
}

ZProperty InputChoice(Symbol label, const char* inputType) {
    return Editor(ZPropertyGUI::Input, label).Hint(&EditorHints::inputType, inputType);
}

ZProperty Sensitivity(Symbol label) {
    return Slider(label, 0.01f).Range(0, 1).Step(0.001f);
}

/// Without a project to offer, the action has no editor.
ZProperty ProjectChoice(Symbol label, const ProjectHeaders& projects) {
    if (projects.empty())
        return Plain(label);
    // The first project is the preselected one. The hint gets its own shared copy of the list,
    // because the lists passed in are locals of BehaviorSetup and are gone once setup ends.
    return Editor(ZPropertyGUI::List, label, projects.front())
        .Hint(&EditorHints::projects, std::make_shared<const ProjectHeaders>(projects));
}

/// The condition that puts its argument to the scene's hidden Input behaviour.
template <class Argument> auto Asks(bool (ZInputBehavior::*question)(Argument) const) {
    // Only the question is captured. The scene is looked up at each evaluation, so the condition
    // follows whichever scene exists then and is false when there is none.
    return [question](const ZBehavior&, Argument argument) {
        const Scene* scene = Scene::Instance();
        return scene && (*scene->inputBehavior.*question)(argument);
    };
}

/// The condition that reads a flag of the "Last Touch Coord" variable.
auto Gesture(bool LastTouch::*flag) {
    // The variable is looked up each time because it can be absent; every gesture condition is
    // false in that case.
    return [flag](const ZBehavior&) {
        const LastTouch* touch = ZGlobalParametersManager::I().GlobalLastTouchPositionParameter();
        return touch && touch->*flag;
    };
}

} // namespace

void ZSystemBehavior::BehaviorSetup() {
    Identify();
    AddCategoryIcon("Runtime", "Behaviors/Runtime.png");
    AddCategoryIcon("Global", "Behaviors/Global.png");
    AddCategoryIcon("Listener", "Behaviors/Listen.png");
    AddCategoryIcon("System", "Behaviors/System.png");

    AddProperty("backgroundColor", ColorPicker("backgroundColor", Color::White()));
    AddProperty("BackgroundImageUUID", TextField("BackgroundImageUUID").Hidden());
    AddProperty("Orientation", Choice("lbl_dsp_orientation", {"Portrait", "Landscape"}, "Landscape"));
    AddProperty("Aspect", Toggle("lbl_dsp_aspect", false));

    AddAction("SetBackgroundColor", ColorPicker("lbl_dsp_set_back_color").Category("Global"), Sets("backgroundColor"));
    AddAction("RestartScene", Plain("lbl_dsp_restart_scene"), &ZSystemBehavior::RestartScene);
    // The project lists are fetched only with a scene manager. Without one both stay empty, and
    // the two load actions are still registered, but with a plain entry.
    const ProjectHeaders own = environmentManager ? SceneSwitcherPort::Get().UserProjects() : ProjectHeaders();
    const ProjectHeaders shared = environmentManager ? SceneSwitcherPort::Get().CommunityProjects() : ProjectHeaders();
    AddAction("LoadScene", ProjectChoice("lbl_dsp_load_my_project", own), &ZSystemBehavior::LoadScene);
    AddAction("LoadCommunityScene", ProjectChoice("lbl_dsp_load_comm_project", shared), &ZSystemBehavior::LoadScene);
    AddAction("LoadURL", TextField("lbl_dsp_load_url"), [](const std::string& url) { Desktop::OpenUrl(url); });

    UseCategory("Runtime");
    AddCondition("SceneStart", Plain("lbl_dsp_scene_start"), &ZSystemBehavior::SceneStart);
    // Both comparisons are strict, so at exactly t neither holds: with t = 2, a clock of 1.99 is
    // shorter, 2.00 is neither and 2.01 is longer.
    AddCondition("RanLongerThan", Duration("lbl_dsp_ran_long"),
                 [](ZSystemBehavior& self, float t) { return self.totalTimeRunning > t; });
    AddCondition("RanShorterThan", Duration("lbl_dsp_ran_short"),
                 [](ZSystemBehavior& self, float t) { return self.totalTimeRunning < t; });
    AddCondition("RepeatAfterTime", Duration("lbl_dsp_repeat_every"), &ZSystemBehavior::RepeatAfterTime);
    AddCondition("EveryFrame", Plain("lbl_dsp_every_frame"), [] { return true; });

    AddInputConditions();

    if (environmentManager && !environmentManager->IsMaker())
        environmentManager->View().InitializeBackground();
}

void ZSystemBehavior::AddInputConditions() {
    UseCategory("Listener");
    AddCondition("KeyPressed", InputChoice("lbl_dsp_key_press", "keyboard"), Asks(&ZInputBehavior::KeyPressed));
    AddCondition("KeyDown", InputChoice("lbl_dsp_key_down", "keyboard"), Asks(&ZInputBehavior::KeyDown));
    AddCondition("KeyUp", InputChoice("lbl_dsp_key_up", "keyboard"), Asks(&ZInputBehavior::KeyUp));
    AddCondition("Clicked", InputChoice("lbl_dsp_click", "mouse"), Asks(&ZInputBehavior::Clicked));
    AddCondition("ClickDown", InputChoice("lbl_dsp_click_down", "mouse"), Asks(&ZInputBehavior::ClickDown));
    AddCondition("ClickUp", InputChoice("lbl_dsp_click_up", "mouse"), Asks(&ZInputBehavior::ClickUp));
    AddCondition("TouchDown", Plain("lbl_dsp_touch_down"), Gesture(&LastTouch::IsTouchDown));
    AddCondition("TouchHeld", Plain("lbl_dsp_touch_held"), Gesture(&LastTouch::IsTouchHeld));
    AddCondition("TouchUp", Plain("lbl_dsp_touch_up"), Gesture(&LastTouch::IsTouchUp));
    AddCondition("SwipeUp", Plain("lbl_dsp_swipe_up"), Gesture(&LastTouch::IsSwipeUp));
    AddCondition("SwipeDown", Plain("lbl_dsp_swipe_down"), Gesture(&LastTouch::IsSwipeDown));
    AddCondition("SwipeRight", Plain("lbl_dsp_swipe_right"), Gesture(&LastTouch::IsSwipeRight));
    AddCondition("SwipeLeft", Plain("lbl_dsp_swipe_left"), Gesture(&LastTouch::IsSwipeLeft));
    AddCondition("ScrollUp", Sensitivity("lbl_dsp_scroll_up"), Asks(&ZInputBehavior::ScrollUp));
    AddCondition("ScrollDown", Sensitivity("lbl_dsp_scroll_down"), Asks(&ZInputBehavior::ScrollDown));
    AddCondition("JoyAxis", InputChoice("lbl_dsp_joy_axis", "axis"), Asks(&ZInputBehavior::JoyAxis));
    AddCondition("JoyPressed", InputChoice("lbl_dsp_joy_press", "joystick"), Asks(&ZInputBehavior::JoyPressed));
    AddCondition("JoyDown", InputChoice("lbl_dsp_joy_down", "joystick"), Asks(&ZInputBehavior::JoyDown));
    AddCondition("JoyUp", InputChoice("lbl_dsp_joy_up", "joystick"), Asks(&ZInputBehavior::JoyUp));
}

void ZSystemBehavior::InitialState() {
    SetProperty("backgroundColor", Color::White());
    SetBackgroundImageUUID("");
}

// Only a save marked exactly 2.0.0 is changed. The test is for equality, not for "older than", so
// saves of other versions keep the Aspect they stored.
void ZSystemBehavior::VersionUpgrade(const VersionNumbers& savedVersion) {
    // That version knew only 4:3.
    if (savedVersion == VersionNumbers{2, 0, 0})
        SetProperty("Aspect", true);
}

void ZSystemBehavior::PropertyUpdated(Symbol name) {
    // The cached flag is refreshed before the manager check, so that OrthMult, InitialOrthSize and
    // ScaleMult are right even when there is no scene to update.
    if (name == "Aspect")
        isLegacyResolution = Get(name).ToBool();
    if (!environmentManager)
        return;

    if (name == "backgroundColor")
        environmentManager->View().SetBackgroundColor(Get(name).ToColor());
    else if (name == "Orientation")
        environmentManager->View().SetBackgroundOrientation(Orientation(), behaviorRunning);
    else if (name == "BackgroundImageUUID" || name == "Aspect")
        ApplyBackgroundImage(name == "BackgroundImageUUID");
}

// Requests the stored picture if there is one, whether or not the game is running. With no
// picture, the background is reset only if the picture property itself changed, the game is not
// running and a scene is being loaded; a change of Aspect passes false and so never resets it.
void ZSystemBehavior::ApplyBackgroundImage(bool mayClear) {
    if (const std::string uuid = Get("BackgroundImageUUID").ToText(); !uuid.empty())
        return SetBackground(uuid);

    if (!mayClear || behaviorRunning || !SavedStateManager::IsSceneLoading())
        return;
    // Black also means that no picture is shown.
    if (const Color color = environmentManager->View().CurrentBackgroundColor(); color != Color::Black()) {
        // The colour was read before this call and is set again after it, so that resetting the
        // background keeps the colour.
        environmentManager->View().InitializeBackground();
        environmentManager->View().SetBackgroundColor(color);
    }
}

void ZSystemBehavior::SetBackground(const std::string& assetUuid) {
    BackgroundPort::Get().GetBackground(assetUuid);
}

void ZSystemBehavior::RuntimeToggledLogic() {
    // Tasks must stop before the map is cleared. A repeat timer still alive would put its entry
    // back through operator[], and RepeatAfterTime, finding the entry, would not start a new timer
    // for that interval.
    StopAllTasks();
    timerRepeat.clear();
    totalTimeRunning = 0;
    // This runs on stopping as well as on starting, and only a start may raise the flag.
    sceneJustStarted = behaviorRunning;
    startWasOffered = false;
}

bool ZSystemBehavior::SceneStart() {
    // Asking counts as the offer, so the late tick of this same frame will clear the flag, and
    // every sentence evaluated before then still sees the start.
    startWasOffered = true;
    return sceneJustStarted;
}

// Clears the start flag once it has been offered. If running is switched on after this frame's
// tick and nobody asks, the first late tick finds startWasOffered false, sets it and leaves the
// flag up; the sentences see the start in the next frame, and that frame's late tick clears it.
void ZSystemBehavior::EventManagerLateTick() {
    // A clone's sentences come last, so after a restart by one of them the start belongs to the next frame.
    if (std::exchange(startWasOffered, true))
        sceneJustStarted = false;
}

void ZSystemBehavior::EventManagerTick() {
    startWasOffered = true;
    totalTimeRunning += Time::Delta();
}

// The first question about an interval creates its entry, starts its timer and answers false, so
// the interval counts from that question and not from the scene's start. Conditions with an equal
// number of seconds share one entry and one timer. The iterator stays valid while other intervals
// are added, as std::map does not move its elements.
bool ZSystemBehavior::RepeatAfterTime(float seconds) {
    const auto [timer, isNew] = timerRepeat.try_emplace(seconds, false);
    if (isNew)
        StartTask(RepeatTimer(seconds));
    return timer->second;
}

// Keeps the entry false for the interval, then true until the next frame. With 2 seconds, the
// condition is false for 2 seconds, holds for one frame, and only then does the next wait of 2
// seconds begin.
Task ZSystemBehavior::RepeatTimer(float seconds) {
    while (behaviorRunning) {
        timerRepeat[seconds] = false;
        co_await Wait::Seconds(seconds);
        timerRepeat[seconds] = true;
        co_await Wait::NextFrame();
    }
}

void ZSystemBehavior::RestartScene() {
    // Without a manager the request is not lost: a task waits for one and then calls this method
    // again.
    if (!environmentManager) {
        StartTask(RestartOnceManagerExists());
        return;
    }
    environmentManager->Play().Stop();
    environmentManager->Play().Run();
}

Task ZSystemBehavior::RestartOnceManagerExists() {
    while (!EnvironmentManager::Instance())
        co_await Wait::NextFrame();
    // The manager must be stored before the call, or RestartScene would find it null and start
    // another waiting task.
    environmentManager = EnvironmentManager::Instance();
    RestartScene();
}

void ZSystemBehavior::LoadScene(const std::shared_ptr<const ApiDataZavvoHeader>& project) {
    // Both load actions end here. A missing project or a missing manager makes the action do
    // nothing.
    if (project && environmentManager)
        SceneSwitcherPort::Get().LoadProject(project->Url);
}

} // namespace zavvo
