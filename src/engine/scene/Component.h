#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/SceneMemory.h"
#include "engine/tasks/Task.h"
#include "engine/values/Symbol.h"

#include <functional>

namespace zavvo {

class Node;
class Value;

/// Where in the per-frame calls a component stands. Within a group, components are called in order of creation.
enum class FrameOrder { Input, Behaviours, Events, Presentation };

/// A piece of logic or appearance on a `Node`, made by `Node::AddComponent`.
///
/// The engine calls the hooks. The start, frame and step hooks run only while the component is enabled and its node is
/// active, and cost nothing in a class that does not override them.
class Component : public Object {
public:
    ZAVVO_SCENE_MEMORY

    /// Usable from `OnCreate` on, and until the end of the frame in which the component is destroyed.
    Node& GetNode() const { return *node; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }
    /// Grows each time that any component is switched on or off, by itself or by its node.
    static std::uint64_t Switches() { return switches; }

    /// Runs `OnDisable` and `OnDestroy` now; from then on handles read as null.
    void Destroy();
    /// Destroys the component at the end of this frame.
    void DestroyLater();

    /// Runs the task's first step now. It ends early when this component is destroyed or its node is deactivated, and
    /// does not start on an inactive node.
    TaskHandle StartTask(Task task);
    void StopAllTasks();
    /// Calls `action` after some seconds of scaled time, even on an inactive node, unless the component is destroyed.
    TaskHandle CallLater(float seconds, std::function<void()> action);

    /// Inside `AddComponent`, after the constructor, when the component can already be found on its node.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the component active and enabled.
    virtual void OnStart() {}
    /// Before each physics step is solved.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame` and the frame's tasks.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// The node and its other components can still be reached.
    virtual void OnDestroy() {}
    /// Also called with false when the component starts.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// See `Node::SendMessage`.
    virtual void OnMessage(Symbol /*message*/, const Value& /*argument*/) {}

    /// Asked once, at creation.
    virtual FrameOrder Order() const { return FrameOrder::Behaviours; }

private:
    friend class Engine;
    friend class Node;

    void UpdateRunning();
    void RunDestroyHooks();

    static inline std::uint64_t switches = 0;

    bool enabled = true;
    bool running = false;
    bool started = true;
    bool dying = false;
    Node* node = nullptr;
};

/// Which of the hooks that the engine keeps lists for a component class overrides.
struct ComponentHooks {
    bool start;
    bool physicsStep;
    bool frame;
    bool lateFrame;

    template <class T> static constexpr ComponentHooks Of() {
        // A hook that is not overridden is still a member of Component; one that cannot be named is a private override.
        using Hook = void (Component::*)();
        constexpr bool PlainStart = requires {
            requires std::same_as<decltype(&T::OnStart), Hook>;
        };
        constexpr bool PlainStep = requires {
            requires std::same_as<decltype(&T::OnPhysicsStep), Hook>;
        };
        constexpr bool PlainFrame = requires {
            requires std::same_as<decltype(&T::OnFrame), Hook>;
        };
        constexpr bool PlainLate = requires {
            requires std::same_as<decltype(&T::OnLateFrame), Hook>;
        };
        constexpr bool PlainPause = requires {
            requires std::same_as<decltype(&T::OnApplicationPause), void (Component::*)(bool)>;
        };
        return {!PlainStart || !PlainPause, !PlainStep, !PlainFrame, !PlainLate};
    }
};

} // namespace zavvo
