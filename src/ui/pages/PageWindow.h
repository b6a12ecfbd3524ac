#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <map>
#include <string>

namespace zavvo {

class PageWindow;

class IPageWindow {
public:
    virtual ~IPageWindow() = default;

    virtual bool IsShowed() const = 0;
    virtual void Show(const std::string& trigger) = 0;
    virtual void Hide(const std::string& trigger) = 0;
};

/// Beside an `PageWindow`, for those who want to hear from it.
class PageWindowEvents final : public Component {
public:
    using PageWindowEvent = Event<PageWindow&>;

    PageWindowEvent OnBeforeOpen, OnAfterOpen, OnBeforeClose, OnAfterClose;
};

/// Beside an `PageWindow`: a state machine whose triggers each lead to a state, after some seconds.
class WindowAnimator final : public Component {
public:
    struct Transition {
        std::string state;
        float seconds = 0;
    };

    void SetTrigger(const std::string& trigger);
    void JumpTo(std::string newState);
    const std::string& CurrentState() const { return state; }

    std::map<std::string, Transition> transitions;

private:
    void OnFrame() override;

    std::string state;
    Transition pending;
};

/// A node that counts as open once its animator has reached the open state, or at once if it has none.
class PageWindow final : public Component, public IPageWindow {
public:
    /// With `needForceActive` the node is inactive while the window is closed.
    explicit PageWindow(bool needForceActive = true) : NeedForceActive(needForceActive) {}

    bool IsShowed() const override { return showed; }
    /// An empty trigger only activates the node.
    void Show(const std::string& trigger) override { Open(trigger, false); }
    void ForceShow(const std::string& trigger) { Open(trigger, true); }
    void Hide(const std::string& trigger) override { Close(trigger, false); }
    void ForceHide(const std::string& trigger) { Close(trigger, true); }

    /// Whether the window takes the pointer.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetInteractive(bool value) { blocksRaycasts = value; }

    std::string EntryPointState = "Entry point";
    std::string OpenState = "Open state";
    bool UseOpenStateAnimation = false;
    const bool NeedForceActive;
    bool interactable = true;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Open(const std::string& trigger, bool force);
    void Close(const std::string& trigger, bool force);
    Task Travel(std::string trigger, bool open, bool force);
    void Raise(PageWindowEvents::PageWindowEvent PageWindowEvents::*event);

    bool showed = false;
    bool blocksRaycasts = true;
};

} // namespace zavvo
