#pragma once

#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace zavvo {

class Component;

/// Owns the started tasks and resumes those whose wait is over, in the order in which they were started.
class Scheduler {
public:
    enum class Lifetime { WhileActive, WhileAlive };
    enum class Pass { PhysicsStep, Frame, EndOfFrame };

    /// Seconds. Eighteen frames of 1/30 s must count as 0.6 s, however the sum and the float are rounded.
    static constexpr double TimeTolerance = 1e-5;

    TaskHandle Start(Component& owner, Task task, Lifetime lifetime);
    void StopAll(const Component& owner);
    void StopOnInactiveNodes();

    void Resume(Pass pass);
    /// Frees the tasks that have ended. Not while any is running.
    void Sweep();

private:
    friend struct Task::promise_type;

    void Suspend(TaskState& state, const Wait& wait) const;
    bool IsDue(TaskState& state, Pass pass) const;
    void RunStep(TaskState& state);

    std::vector<std::shared_ptr<TaskState>> tasks;
    std::uint64_t passCount = 0;
};

} // namespace zavvo
