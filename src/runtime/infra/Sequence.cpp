/*
 * Runs chains of waits and actions, and per-frame repetitions, as coroutines on two hidden
 * components. Each chain is a shared PromiseBase with a queue: the Promise methods add steps, the
 * first step starts a single coroutine, and that coroutine takes steps from the front until none
 * is left. Its KeepWaiting flag tells other tasks and chains whether it is still running. The
 * runner has to be chosen before anything starts.
 */
#include "runtime/infra/Sequence.h"

#include "engine/scene/Node.h"
#include "engine/scene/TypeName.h"

#include <deque>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

namespace zavvo::Sequence {
namespace {

template <class Runner> class CoroutineRunner : public Component {
public:
    static Runner& Instance() {
        // Each Runner type has its own handle. It turns empty when the component is destroyed, and
        // the next call then makes a new node.
        static Handle<Runner> instance;
        if (!instance)
            instance = &Node::Create("GlobalCoroutineRunner").AddComponent<Runner>();
        return *instance;
    }

    TaskHandle RunCoroutine(Task coroutine) { return StartTask(std::move(coroutine)); }
};

class LocalCoroutineRunner final : public CoroutineRunner<LocalCoroutineRunner> {};

class GlobalCoroutineRunner final : public CoroutineRunner<GlobalCoroutineRunner> {
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

template <class Argument> void Require(const Argument& argument, const char* name) {
    if (!argument)
        throw std::invalid_argument(name);
}

// The parameters are taken by value, so the coroutine owns them across frames. An empty predicate
// means no end. It is read afresh before each action, so one that While supplies later still takes
// effect.
Task Repeat(std::function<void()> updateAction, std::shared_ptr<std::function<bool()>> predicate) {
    while (!*predicate || (*predicate)()) {
        updateAction();
        co_await Wait::EndOfFrame();
    }
}

} // namespace

TaskHandle TaskStarter::RunCoroutine(Task coroutine) {
    _isCoroutineStarted = true;
    return _isGlobal ? GlobalCoroutineRunner::Instance().RunCoroutine(std::move(coroutine))
                     : LocalCoroutineRunner::Instance().RunCoroutine(std::move(coroutine));
}

void TaskStarter::Global() {
    if (_isCoroutineStarted)
        throw std::logic_error(fmt::format(
            "Cannot apply the 'global' modifier to {0}. Coroutine has already been started.", TypeName(typeid(*this))));
    _isGlobal = true;
}

class PromiseBase final : public WaitCondition, public std::enable_shared_from_this<PromiseBase> {
public:
    using Step = std::variant<Wait, std::function<void()>>;

    void Enqueue(Step step) {
        // Queued before the start, because a chain that finds its queue empty ends for good.
        _instructionsQueue.push_back(std::move(step));
        StartChain();
    }

private:
    void StartChain() {
        if (!std::exchange(_isChainStarted, true))
            RunCoroutine(DoRunChain(shared_from_this()));
    }

    // Static with an owning pointer, so the chain lives as long as its coroutine even when no
    // Promise refers to it any more.
    static Task DoRunChain(std::shared_ptr<PromiseBase> chain) {
        // Those who wait are released also when an action fails or the runner goes with its scene.
        const std::unique_ptr<bool, void (*)(bool*)> waiting(&chain->KeepWaiting, [](bool* flag) { *flag = false; });
        *waiting = true;
        while (!chain->_instructionsQueue.empty()) {
            // Taken out of the queue first, so the step stays valid while it is awaited or run,
            // and an action may append further steps.
            const Step step = std::move(chain->_instructionsQueue.front());
            chain->_instructionsQueue.pop_front();
            if (const Wait* wait = std::get_if<Wait>(&step))
                co_await *wait;
            else
                std::get<std::function<void()>>(step)();
        }
    }

    bool _isChainStarted = false;
    std::deque<Step> _instructionsQueue;
};

Promise Promise::Create() {
    return Promise(std::make_shared<PromiseBase>());
}

Promise Promise::Global() const {
    chain->Global();
    return *this;
}

Promise Promise::ThenYield(Wait yieldInstruction) const {
    chain->Enqueue(std::move(yieldInstruction));
    return *this;
}

Promise Promise::ThenYield(std::shared_ptr<const WaitCondition> customYieldInstruction) const {
    Require(customYieldInstruction, "customYieldInstruction");
    return ThenYield(Wait::Until([awaited = std::move(customYieldInstruction)] { return !awaited->KeepWaiting; }));
}

Promise Promise::ThenRun(Task coroutine) const {
    Require(coroutine, "coroutine");
    // The task goes to the chain's runner and marks the chain as started, so a later Global on it
    // throws.
    return ThenYield(chain->RunCoroutine(std::move(coroutine)));
}

Promise Promise::ThenDo(std::function<void()> action) const {
    Require(action, "action");
    chain->Enqueue(std::move(action));
    return *this;
}

bool Promise::KeepWaiting() const {
    return chain->KeepWaiting;
}

Promise::operator Wait() const {
    return Wait::Until([awaited = chain] { return !awaited->KeepWaiting; });
}

DoOnUpdate::DoOnUpdate(std::function<void()> updateAction) {
    Require(updateAction, "updateAction");
    GlobalCoroutineRunner::Instance().RunCoroutine(Repeat(std::move(updateAction), _updateWhilePredicate));
}

DoOnUpdate DoOnUpdate::While(std::function<bool()> predicate) const {
    Require(predicate, "predicate");
    *_updateWhilePredicate = std::move(predicate);
    return *this;
}

} // namespace zavvo::Sequence
