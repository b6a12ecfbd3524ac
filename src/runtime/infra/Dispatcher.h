#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace zavvo {

/// Runs on the main thread what other threads post. While no dispatcher is in the scene, actions are dropped.
class Dispatcher final : public Component {
public:
    static bool isMainThread();

    /// Runs the action now on the main thread; from any other, queues it for the next frame.
    static void InvokeAsync(std::function<void()> action);

    /// Like `InvokeAsync`, but waits until the action has run or failed, or the dispatcher is gone. In the last case
    /// the action never runs.
    static void Invoke(std::function<void()> action);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace zavvo
