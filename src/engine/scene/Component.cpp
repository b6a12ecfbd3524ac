/*
 * Runs a component's life cycle: enabling, node activity and destruction all meet in
 * UpdateRunning, which calls OnEnable or OnDisable when the combined state flips. Timed work goes
 * to the engine's scheduler with the component as its owner.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Scheduler.h"

namespace zavvo {
namespace {

Task CallAfter(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

void Component::Destroy() {
    if (dying)
        return;
    RunDestroyHooks();
    Expire();
    node->Release(*this);
}

void Component::DestroyLater() {
    // The handle reads as null if something else destroys the component before the frame ends.
    Engine::Current().AtEndOfFrame([self = Handle<Component>(this)] {
        if (self)
            self->Destroy();
    });
}

TaskHandle Component::StartTask(Task task) {
    return Engine::Current().Tasks().Start(*this, std::move(task), Scheduler::Lifetime::WhileActive);
}

void Component::StopAllTasks() {
    Engine::Current().Tasks().StopAll(*this);
}

TaskHandle Component::CallLater(float seconds, std::function<void()> action) {
    return Engine::Current().Tasks().Start(*this, CallAfter(seconds, std::move(action)),
                                           Scheduler::Lifetime::WhileAlive);
}

void Component::UpdateRunning() {
    const bool now = enabled && !dying && node->IsActive();
    if (now == running)
        return;
    // Stored before the hook runs, so a hook that calls SetEnabled is compared with the new state.
    running = now;
    ++switches;
    Guarded(typeid(*this), [&] { now ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    // Setting `dying` first makes UpdateRunning see the component as off, so a running one gets
    // OnDisable before OnDestroy.
    if (std::exchange(dying, true))
        return;
    UpdateRunning();
    Guarded(typeid(*this), [&] { OnDestroy(); });
}

} // namespace zavvo
