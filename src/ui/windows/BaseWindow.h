#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/windows/AnimationClip.h"

#include <string>

namespace zavvo {

enum class WindowStates { Close, Closing, Open, Opening };

/// A node that opens and closes by playing a clip. Clips advance by the same amount in every frame, whatever the time
/// scale. A new clip takes over the time of the one that it interrupts, whose callbacks then never run.
class BaseWindow : public Component {
public:
    using Callback = std::function<void()>;

    explicit BaseWindow(std::string name, WindowClips clips)
        : NameWindow(std::move(name)), OpenClip(std::move(clips.open)), CloseClip(std::move(clips.close)) {}

    /// `force` jumps to the end of the clip and runs both callbacks at once; the state still changes a frame later.
    void Open(bool force = false, bool modal = false, bool invertingClip = false, Callback onStartOpen = {},
              Callback onFinishOpen = {});
    /// An inactive window plays nothing, and stays `Closing`.
    void Close(bool force, bool invertingClip, Callback onStartClose = {}, Callback onFinishClose = {},
               bool disable = true);
    /// 1 inverts the clip, 2 forces, 3 does both.
    void Close(int data = 0) { Close(data == 2 || data == 3, data == 1 || data == 3); }

    Task PlayAnimation(bool force, bool showShadow, bool invertingClip, Callback onStart, Callback onFinish);
    /// Chooses the clip to play, and abandons the one that is playing.
    void SetAnimation(bool open);

    WindowStates State() const { return state; }
    void SetState(WindowStates value) { state = value; }
    /// In the current clip; -1 while none plays.
    float ClipTime() const { return time; }
    void SetClipTime(float value);
    float MaxTime() const { return maxTime; }

    /// Applies the current clip at its time.
    virtual void UpdateWindow() = 0;
    virtual void ShowShadow() = 0;
    virtual void HideShadow() = 0;

    std::string NameWindow;
    AnimationClip OpenClip;
    AnimationClip CloseClip;

    /// Raised when the window is opened before it had finished closing, so that its node was never deactivated.
    Event<> reopened;

protected:
    const AnimationClip* CurrentClip = nullptr;

private:
    Task PlayAndSettle(Task clip, WindowStates settled, bool disable);

    float time = -1;
    float maxTime = 0;
    WindowStates state = WindowStates::Close;
    /// Counts the clips. A task ends when it finds that it is no longer the last, which its own callbacks may cause.
    unsigned playAnimation = 0;
};

} // namespace zavvo
