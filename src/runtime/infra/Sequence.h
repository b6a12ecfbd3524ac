#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

/// Sequences work over frames without a component of one's own:
///
///     Sequence::Do::Run(ScaleIn()).ThenDo([collider] { collider->UpdateCollider(); });
///
/// Local work ends with the scene and global work outlives it. Nothing ends with the caller, so actions hold handles.
/// An absent argument is a `std::invalid_argument`.
namespace zavvo::Sequence {

/// Something that starts its tasks on one of the two hidden runners.
class TaskStarter {
public:
    virtual ~TaskStarter() = default;

    TaskHandle RunCoroutine(Task coroutine);
    /// Moves to the global runner. Throws `std::logic_error` once a task has started.
    void Global();

private:
    bool _isCoroutineStarted = false;
    bool _isGlobal = false;
};

/// Something that tasks and chains can wait for.
class WaitCondition : public TaskStarter {
public:
    bool KeepWaiting = false;
};

class PromiseBase;

/// A chain of steps that run one after another. It starts with its first step and ends when none is left; steps added
/// after that never run. Copies refer to the same chain, and a task can `co_await` it.
class Promise {
public:
    static Promise Create();

    Promise Global() const;
    Promise ThenWaitForEndOfFrame() const { return ThenYield(Wait::EndOfFrame()); }
    Promise ThenWaitForFixedUpdate() const { return ThenYield(Wait::PhysicsStep()); }
    Promise ThenWaitForSeconds(float seconds) const { return ThenYield(Wait::Seconds(seconds)); }
    Promise ThenWaitForSecondsRealtime(float seconds) const { return ThenYield(Wait::RealSeconds(seconds)); }
    Promise ThenYield(Wait yieldInstruction) const;
    Promise ThenYield(std::shared_ptr<const WaitCondition> customYieldInstruction) const;
    /// Starts the task now; the chain waits for its end when it gets there.
    Promise ThenRun(Task coroutine) const;
    Promise ThenDo(std::function<void()> action) const;

    bool KeepWaiting() const;
    operator Wait() const;

private:
    explicit Promise(std::shared_ptr<PromiseBase> chain) : chain(std::move(chain)) {}

    std::shared_ptr<PromiseBase> chain;
};

/// Runs an action at once and then at the end of every frame, always on the global runner.
class DoOnUpdate {
public:
    explicit DoOnUpdate(std::function<void()> updateAction);

    /// Ends the repetition when `predicate` answers false.
    DoOnUpdate While(std::function<bool()> predicate) const;

private:
    std::shared_ptr<std::function<bool()>> _updateWhilePredicate = std::make_shared<std::function<bool()>>();
};

/// Starts chains on a chosen runner.
struct DoInstruction {
    bool _isGlobal = false;

    Promise NewPromise() const { return _isGlobal ? Promise::Create().Global() : Promise::Create(); }

    Promise WaitForEndOfFrame() const { return NewPromise().ThenWaitForEndOfFrame(); }
    Promise WaitForFixedUpdate() const { return NewPromise().ThenWaitForFixedUpdate(); }
    Promise WaitFor(float seconds) const { return NewPromise().ThenWaitForSeconds(seconds); }
    template <class Awaited> Promise Yield(Awaited awaited) const { return NewPromise().ThenYield(std::move(awaited)); }
    Promise Run(Task coroutine) const { return NewPromise().ThenRun(std::move(coroutine)); }
    DoOnUpdate OnUpdate(std::function<void()> action) const { return DoOnUpdate(std::move(action)); }
};

/// Starts local chains.
struct Do {
    static DoInstruction Local() { return {false}; }
    static DoInstruction Global() { return {true}; }

    static Promise WaitForEndOfFrame() { return Local().WaitForEndOfFrame(); }
    static Promise WaitForFixedUpdate() { return Local().WaitForFixedUpdate(); }
    static Promise WaitFor(float seconds) { return Local().WaitFor(seconds); }
    template <class Awaited> static Promise Yield(Awaited awaited) { return Local().Yield(std::move(awaited)); }
    static Promise Run(Task coroutine) { return Local().Run(std::move(coroutine)); }
    static DoOnUpdate OnUpdate(std::function<void()> action) { return Local().OnUpdate(std::move(action)); }
};

} // namespace zavvo::Sequence
