/*
 * Runs coroutines in steps: Start lists a task and runs it up to its first wait, Suspend notes in
 * its TaskState what it waits for, and Resume steps those that are due in the given pass. Stopping
 * a task only marks it as ended; Sweep later takes it off the list. Code that runs inside a step
 * may start or stop tasks, so the list can grow while it is being walked.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/Engine.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace zavvo {

struct TaskState {
    Task task;
    Handle<Component> owner;
    Scheduler::Lifetime lifetime;
    bool ended = false;
    // True while the coroutine is executing. RunStep then refuses the task, since resuming a
    // coroutine that is not suspended is undefined.
    bool stepping = false;

    Wait wait = Wait::NextFrame();
    double dueTime = 0;
    std::uint64_t suspendedInFrame = 0;
    std::uint64_t suspendedInPass = 0;

    /// The task that this one started by awaiting it.
    TaskHandle inner;
    // Weak, so that a task does not keep those that wait for it in memory.
    std::vector<std::weak_ptr<TaskState>> waiters;

    bool IsRunning() const { return !ended && owner; }
};

bool TaskHandle::IsRunning() const {
    const auto task = state.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() const {
    if (const auto task = state.lock()) {
        // Only a mark, so a task that stops itself still runs on to its next suspension.
        task->ended = true;
        task->inner.Stop();
    }
}

std::suspend_always Task::promise_type::await_transform(const Wait& wait) {
    Engine::Current().Tasks().Suspend(*state, wait);
    return {};
}

std::suspend_always Task::promise_type::await_transform(Task&& inner) {
    if (state->IsRunning()) {
        state->inner = Engine::Current().Tasks().Start(*state->owner, std::move(inner), state->lifetime);
        // The first step of the inner task has already run inside Start and may have stopped this
        // task, at a time when Stop could not yet reach the inner one through this field.
        if (state->ended)
            state->inner.Stop();
    }
    return await_transform(Wait(state->inner));
}

TaskHandle Scheduler::Start(Component& owner, Task task, Lifetime lifetime) {
    if (!task || !owner.IsAlive() || (lifetime == Lifetime::WhileActive && !owner.GetNode().IsActive()))
        return {};
    // A copy of the pointer, not a reference into the list: the first step may start more tasks,
    // and the vector may then move its elements.
    const auto state = tasks.emplace_back(std::make_shared<TaskState>(std::move(task), &owner, lifetime));
    // Must precede the first step, as await_transform reads the state.
    state->task.coroutine.promise().state = state.get();
    RunStep(*state);
    return TaskHandle(state);
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& state : tasks) {
        // Tasks of the other lifetime go on until the owner's handle reads as null.
        if (state->owner == &owner && state->lifetime == Lifetime::WhileActive)
            state->ended = true;
    }
}

void Scheduler::StopOnInactiveNodes() {
    for (const auto& state : tasks) {
        // IsRunning comes first because following the handle of a destroyed owner throws.
        if (state->IsRunning() && state->lifetime == Lifetime::WhileActive && !state->owner->GetNode().IsActive())
            state->ended = true;
    }
}

void Scheduler::Suspend(TaskState& state, const Wait& wait) const {
    state.wait = wait;
    state.dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
    state.suspendedInFrame = Time::FrameCount();
    state.suspendedInPass = passCount;
    if (const auto awaited = wait.task.state.lock()) {
        // The weak pointer has to be made from the shared one in the list, so the suspending task
        // must still be there.
        const auto self = std::ranges::find(tasks, &state, &std::shared_ptr<TaskState>::get);
        awaited->waiters.push_back(*self);
    }
}

bool Scheduler::IsDue(TaskState& state, Pass pass) const {
    // Counting passes lets a wait begun in the Frame pass, say number 7, end in the EndOfFrame
    // pass, number 8, of the same frame, yet never in the pass that it began in.
    const bool laterPass = state.suspendedInPass < passCount;
    const bool laterFrame = pass == Pass::Frame && state.suspendedInFrame < Time::FrameCount();
    switch (state.wait.kind) {
    case Wait::Kind::PhysicsStep: return pass == Pass::PhysicsStep && laterPass;
    case Wait::Kind::EndOfFrame: return pass == Pass::EndOfFrame && laterPass;
    case Wait::Kind::NextFrame: return laterFrame;
    case Wait::Kind::Seconds: return laterFrame && Time::Now() + TimeTolerance >= state.dueTime;
    case Wait::Kind::RealSeconds: return laterFrame && Time::RealNow() + TimeTolerance >= state.dueTime;
    case Wait::Kind::Until: return laterFrame && state.wait.condition();
    case Wait::Kind::OtherTask: return laterFrame && !state.wait.task.IsRunning();
    }
    return false;
}

void Scheduler::Resume(Pass pass) {
    ++passCount;
    // By index, with the size read anew each time, because a step may append tasks. Those are
    // reached too, but their waits have only just begun and are not due.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        TaskState& state = *tasks[i];
        // An Until condition may throw from IsDue. What the coroutine's body throws is kept in its
        // promise instead.
        try {
            if (state.IsRunning() && IsDue(state, pass))
                RunStep(state);
        } catch (const std::exception& error) {
            state.ended = true;
            LogFailure("A task's wait", error);
        }
    }
    // A task that works frame by frame goes on in the next frame. One that polls, or waits on time or on another task,
    // may wait a little longer on a still screen.
    if (pass == Pass::Frame && std::ranges::any_of(tasks, [](const std::shared_ptr<TaskState>& state) {
            const Wait::Kind kind = state->wait.kind;
            return state->IsRunning() &&
                   (kind == Wait::Kind::NextFrame || kind == Wait::Kind::EndOfFrame || kind == Wait::Kind::PhysicsStep);
        }))
        Time::KeepFullRate();
}

void Scheduler::RunStep(TaskState& state) {
    if (!state.IsRunning() || state.stepping)
        return;
    const Component& owner = *state.owner;
    const auto coroutine = state.task.coroutine;
    state.stepping = true;
    coroutine.resume();
    state.stepping = false;
    if (!coroutine.done())
        return;

    state.ended = true;
    if (const std::exception_ptr failure = coroutine.promise().failure)
        Guarded(typeid(owner), [&] { std::rethrow_exception(failure); });
    // Waiters go on at once, not in the next frame. One that has moved on to another wait is
    // passed over. A task stopped while it waits never gets here; IsDue lets its waiters go on in
    // a later frame.
    for (const auto& waiter : std::exchange(state.waiters, {})) {
        if (const auto waiting = waiter.lock(); waiting && waiting->wait.task.state.lock().get() == &state)
            RunStep(*waiting);
    }
}

void Scheduler::Sweep() {
    // The destructors of a task's locals may start other tasks, so they run only once the list is in order.
    std::vector<std::shared_ptr<TaskState>> ended;
    for (auto& state : tasks) {
        if (!state->IsRunning())
            ended.push_back(std::move(state));
    }
    // Moving out left null pointers, and erasing them keeps the others in starting order.
    std::erase(tasks, nullptr);
}

} // namespace zavvo
