/*
 * Runs frames and owns the scene's nodes. `Step` moves the clock, lets the systems take in input,
 * starts new components, catches up on physics steps, then calls the frame hooks, draws and cleans
 * up. `Enlist` puts raw component pointers into call lists, and those lists are walked while hooks
 * create and destroy things. For that reason destroyed objects are only retired, and `FreeRetired`
 * takes them out of the lists before it frees them.
 */
#include "engine/Engine.h"

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Scheduler.h"

#include <stdexcept>

namespace zavvo {

Engine::Engine(std::uint64_t seed) : scheduler(std::make_unique<Scheduler>()) {
    // A throw here skips the destructor, so `current` still names the first engine.
    if (current)
        throw std::logic_error("There is an engine already");
    current = this;
    Time::state = Time::Initial;
    Random::Game().Seed(seed);
}

Engine::~Engine() {
    // Set before anything is destroyed, so hooks and destructors can ask `IsShuttingDown`.
    shuttingDown = true;
    DestroyScene();
    // `DestroyScene` leaves the kept roots; this takes them too. The loop ends only once each root
    // has left `roots`.
    while (!roots.empty())
        roots.back()->Destroy();
    // Actions still queued are dropped without being run.
    endOfFrameActions.clear();
    FreeRetired();
    // Newest first: a system whose constructor got another one was added after it, and so goes
    // before it. Each is out of both lists before its destructor runs at the end of the round.
    // `current` is still set then, and a system created meanwhile is taken by a later round.
    while (!systems.empty()) {
        const std::unique_ptr<EngineSystem> last = std::move(systems.back());
        systems.pop_back();
        std::ranges::replace(systemsByIndex, last.get(), nullptr);
    }
    current = nullptr;
}

void Engine::Step(double seconds) {
    // A nested call finds the flag set and leaves it set; only the outer frame clears it.
    if (std::exchange(inFrame, true))
        return;
    AdvanceClock(seconds);
    RunPhase(&EngineSystem::BeginFrame);
    StartComponents();
    RunPhysicsSteps();
    RunPhase(&EngineSystem::DispatchPointerEvents);
    Call<&Component::OnFrame>(frameCalls);
    scheduler->Resume(Scheduler::Pass::Frame);
    Call<&Component::OnLateFrame>(lateCalls);
    RunPhase(&EngineSystem::Present);
    scheduler->Resume(Scheduler::Pass::EndOfFrame);
    RunEndOfFrameActions();
    // Last, so that whatever the frame's hooks, tasks and actions retired is freed in the same
    // frame.
    FreeRetired();
    inFrame = false;
}

void Engine::AdvanceClock(double seconds) {
    Time::State& time = Time::state;
    // Negative and NaN durations count as 0, so no clock runs backwards. At scale 0.5 a frame of 2
    // s adds 2 to `realNow`, 1/3 to `unscaledNow` and 1/6 to `now`.
    const double real = seconds > 0 ? seconds : 0;
    const double unscaled = std::min(real, World::LongestFrame);
    ++time.frameCount;
    time.realNow += real;
    time.unscaledNow += unscaled;
    time.now += unscaled * time.scale;
    time.unscaledDelta = static_cast<float>(unscaled);
    time.delta = static_cast<float>(unscaled * time.scale);
}

void Engine::StartComponents() {
    // By index, since `OnStart` may enlist more components and so move the vector's storage; those
    // are started in this same pass. Components that are not running stay in the list for a later
    // frame.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component& component = *unstarted[i];
        if (!component.running)
            continue;
        component.started = true;
        Guarded(typeid(component), [&] { component.OnStart(); });
        // `OnStart` may have destroyed the component. Its memory lasts until `FreeRetired`, so it
        // can still be asked.
        if (component.IsAlive())
            Guarded(typeid(component), [&] { component.OnApplicationPause(false); });
    }
    std::erase_if(unstarted, [](const Component* component) { return component->started; });
}

void Engine::RunPhysicsSteps() {
    const float frameDelta = std::exchange(Time::state.delta, World::PhysicsStep);
    // The due time is a product, not a running sum, so rounding errors do not pile up. With frames
    // of 1/30 s the first reaches 0.033 and runs one step (0.02), the second reaches 0.067 and
    // runs two (0.04 and 0.06).
    while (static_cast<double>(physicsSteps + 1) * World::ExactPhysicsStep <= Time::Now() + Scheduler::TimeTolerance) {
        ++physicsSteps;
        Call<&Component::OnPhysicsStep>(stepCalls);
        RunPhase(&EngineSystem::SolvePhysics);
        scheduler->Resume(Scheduler::Pass::PhysicsStep);
    }
    // The frame hooks that follow must see the frame's own duration again.
    Time::state.delta = frameDelta;
}

template <void (Component::*Hook)()> void Engine::Call(OrderedCalls& calls) {
    for (CallList& list : calls) {
        // A hook may lengthen the list; the newcomers wait for the next round. A scene may have thousands of
        // components, far apart in memory: ask for those ahead, and for their nodes when they are at hand.
        constexpr std::size_t Ahead = 4;
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            // At 10 this asks for component 18 and for the node of component 14, which was itself
            // asked for at 6.
            if (i + 2 * Ahead < count)
                Prefetch(list[i + 2 * Ahead]);
            if (i + Ahead < count)
                Prefetch(list[i + Ahead]->node);
            Component& component = *list[i];
            // Checked at the moment of the call, since an earlier hook may have changed either
            // flag. A component enlisted since `StartComponents` that has a start hook is passed
            // over until it has started.
            if (component.running && component.started)
                Guarded(typeid(component), [&] { (component.*Hook)(); });
        }
    }
}

void Engine::RunPhase(void (EngineSystem::*phase)()) {
    // A phase may create a system through `Get`. The index survives the vector's growth, the
    // reference holds because systems are allocated one by one, and the newcomer gets this phase
    // too.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        EngineSystem& system = *systems[i];
        Guarded(typeid(system), [&] { (system.*phase)(); });
    }
}

void Engine::AtEndOfFrame(std::function<void()> action) {
    endOfFrameActions.push_back(std::move(action));
}

void Engine::RunEndOfFrameActions() {
    // Each action is moved out before it runs, since it may queue another and move the vector's
    // storage under itself. Those queued meanwhile run in this pass.
    for (std::size_t i = 0; i < endOfFrameActions.size(); ++i)
        Guarded("An end-of-frame action", std::exchange(endOfFrameActions[i], nullptr));
    endOfFrameActions.clear();
}

void Engine::FreeRetired() {
    scheduler->Sweep();
    if (!retiredComponents.empty()) {
        // Relies on `dying` being set on every retired component; one without it would leave
        // dangling pointers in the lists.
        const auto dead = [](const Component* component) { return component->dying; };
        std::erase_if(unstarted, dead);
        for (OrderedCalls* calls : {&stepCalls, &frameCalls, &lateCalls}) {
            for (CallList& list : *calls)
                std::erase_if(list, dead);
        }
    }
    // Taken out first, since a destructor may retire more. Components go before the nodes that they point to.
    const auto nodesToFree = std::exchange(retiredNodes, {});
    // Locals are destroyed in reverse order of declaration, so this one must stay second.
    const auto componentsToFree = std::exchange(retiredComponents, {});
}

void Engine::DestroyScene() {
    const auto doomed = [](const Node* root) { return !root->keptAcrossScenes && !root->dying; };
    // Searches from the beginning after each `Destroy`, whose hooks may change `roots` and
    // invalidate iterators. Dying roots are passed over, so none is destroyed twice.
    for (auto root = roots.begin(); (root = std::ranges::find_if(roots, doomed)) != roots.end();)
        (*root)->Destroy();
}

void Engine::NotifyPause(bool paused) {
    NotifyAll([&](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
    if (!focused)
        Input::ReleaseAll();
    NotifyAll([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void Engine::NotifyAll(const std::function<void(Component&)>& hook) {
    for (Component* component : Node::FindComponents<Component>()) {
        if (component->running)
            Guarded(typeid(*component), [&] { hook(*component); });
    }
}

std::size_t Engine::NewSystemIndex() {
    // Indices belong to types and outlast an engine, so a later engine may meet a high index
    // first.
    static std::size_t count = 0;
    return count++;
}

EngineSystem& Engine::AddSystem(std::size_t index, std::unique_ptr<EngineSystem> system) {
    // Grows but never shrinks: index 3 in a table of 1 makes it 4 long, with slots 1 and 2 null,
    // which `Get` reads as not yet created.
    systemsByIndex.resize(std::max(systemsByIndex.size(), index + 1));
    systemsByIndex[index] = system.get();
    return *systems.emplace_back(std::move(system));
}

Node& Engine::Adopt(std::unique_ptr<Node> node) {
    const std::uint64_t id = node->InstanceId();
    // The map owns the node through a pointer, so the reference stays valid when the table is
    // rehashed.
    return *(nodes[id] = std::move(node));
}

void Engine::Enlist(Component& component, ComponentHooks hooks) {
    const auto order = static_cast<std::size_t>(component.Order());
    // Without a start hook it counts as started at once; otherwise `Call` would pass it over for
    // good.
    component.started = !hooks.start;
    if (hooks.start)
        unstarted.push_back(&component);
    if (hooks.physicsStep)
        stepCalls[order].push_back(&component);
    if (hooks.frame)
        frameCalls[order].push_back(&component);
    if (hooks.lateFrame)
        lateCalls[order].push_back(&component);
}

void Engine::Retire(Node& node) {
    // `extract` unlinks the node without destroying it. Retire a node only once: a second time
    // there is no entry to take it from.
    retiredNodes.push_back(std::move(nodes.extract(node.InstanceId()).mapped()));
}

void Engine::Retire(std::unique_ptr<Component> component) {
    retiredComponents.push_back(std::move(component));
}

} // namespace zavvo
