#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zavvo {

struct TaskState;

/// Refers to a started task. Awaiting it waits for the task's end, however that comes.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    /// Ends the task, and the task that it is running by `co_await`, where they wait. A task may stop itself.
    void Stop() const;

private:
    friend class Scheduler;

    explicit TaskHandle(std::weak_ptr<TaskState> state) : state(std::move(state)) {}

    std::weak_ptr<TaskState> state;
};

/// What a task can `co_await`. Every wait suspends at least once.
class Wait {
public:
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    /// After this frame has been drawn.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    /// After the next physics step and its contact callbacks.
    static Wait PhysicsStep() { return Wait(Kind::PhysicsStep); }
    /// Scaled time, which stands still at time scale 0.
    static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }
    /// Polled once a frame, from the next one on. A task that waits for a state to change, rather than working frame by
    /// frame, waits with this, which lets a still screen rest (`Time::KeepFullRate`).
    static Wait Until(std::function<bool()> condition) {
        Wait wait(Kind::Until);
        wait.condition = std::move(condition);
        return wait;
    }
    Wait(TaskHandle task) : kind(Kind::OtherTask), task(std::move(task)) {}

private:
    friend class Scheduler;
    friend struct TaskState;

    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Until, OtherTask };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
    TaskHandle task;
};

/// A coroutine that spreads work over frames; nothing of it runs before `Component::StartTask`. It can `co_await` a
/// `Wait`, a `TaskHandle`, or another `Task`, which then runs on the same component.
///
/// Write tasks as functions that take their parameters by value: a lambda's captures are gone after the first wait.
/// GCC 12 destroys a lambda written inside a `co_await` expression twice, so one written there may capture only
/// pointers, references, handles and numbers.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(Task&& inner);

        TaskState* state = nullptr;
        std::exception_ptr failure;
    };

    /// No task; starting it does nothing.
    Task() = default;
    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Task() {
        if (coroutine)
            coroutine.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(coroutine); }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

} // namespace zavvo
