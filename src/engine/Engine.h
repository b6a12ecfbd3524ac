#pragma once

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zavvo {

class Scheduler;

/// State that lives as long as the engine (physics, input, drawing, sound) and takes part in its frames. Reached, and
/// created on first use, through `Engine::Get`. The phases are listed in the order in which they run.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    /// Before the start hooks.
    virtual void BeginFrame() {}
    /// Once per physics step, after the components' `OnPhysicsStep`: solve, and report contacts.
    virtual void SolvePhysics() {}
    virtual void DispatchPointerEvents() {}
    /// After the late calls, when everything stands where it will be drawn.
    virtual void Present() {}
};

/// The scene graph and its frame loop. One exists at a time, on the main thread; whoever owns it steps its clock.
class Engine {
public:
    /// `seed` seeds `Random::Game`.
    explicit Engine(std::uint64_t seed = 0);
    /// Destroys every node, with its hooks, and then the systems.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    template <std::derived_from<EngineSystem> T> static T& Get() {
        static const std::size_t Index = NewSystemIndex();
        EngineSystem* system = Index < current->systemsByIndex.size() ? current->systemsByIndex[Index] : nullptr;
        return static_cast<T&>(system ? *system : current->AddSystem(Index, std::make_unique<T>()));
    }

    /// Runs one frame that lasted `seconds`. Does nothing when called from inside a frame.
    void Step(double seconds = World::FrameTime);
    bool IsShuttingDown() const { return shuttingDown; }

    /// Queues an action for the very end of the frame, after drawing and the end-of-frame tasks.
    void AtEndOfFrame(std::function<void()> action);

    /// Destroys every node that is not kept across scenes.
    void DestroyScene();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    Scheduler& Tasks() { return *scheduler; }

private:
    friend class Node;

    using CallList = std::vector<Component*>;
    using OrderedCalls = std::array<CallList, static_cast<std::size_t>(FrameOrder::Presentation) + 1>;

    static std::size_t NewSystemIndex();
    EngineSystem& AddSystem(std::size_t index, std::unique_ptr<EngineSystem> system);

    Node& Adopt(std::unique_ptr<Node> node);
    void Enlist(Component& component, ComponentHooks hooks);
    void Retire(Node& node);
    void Retire(std::unique_ptr<Component> component);

    void AdvanceClock(double seconds);
    void StartComponents();
    void RunPhysicsSteps();
    template <void (Component::*Hook)()> void Call(OrderedCalls& calls);
    void RunPhase(void (EngineSystem::*phase)());
    void NotifyAll(const std::function<void(Component&)>& hook);
    void RunEndOfFrameActions();
    void FreeRetired();

    static inline Engine* current = nullptr;

    std::vector<EngineSystem*> systemsByIndex;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::unique_ptr<Scheduler> scheduler;

    std::unordered_map<std::uint64_t, std::unique_ptr<Node>> nodes;
    std::vector<Node*> roots;
    std::vector<std::unique_ptr<Node>> retiredNodes;
    std::vector<std::unique_ptr<Component>> retiredComponents;

    CallList unstarted;
    OrderedCalls stepCalls;
    OrderedCalls frameCalls;
    OrderedCalls lateCalls;
    std::vector<std::function<void()>> endOfFrameActions;

    std::uint64_t physicsSteps = 0;
    bool inFrame = false;
    bool shuttingDown = false;
};

} // namespace zavvo
