/*
 * Moves a window between closed and open, led by the WindowAnimator on the same node. Open and
 * Close check the state, raise the before event and start Travel, which waits for the animator to
 * reach the goal state and only then sets showed and raises the after event.
 */
#include "ui/pages/NB_Window.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "ui/stack/Panel.h"

namespace zavvo {

void WindowAnimator::SetTrigger(const std::string& trigger) {
    if (const auto transition = transitions.find(trigger); transition != transitions.end())
        pending = transition->second;
}

void WindowAnimator::JumpTo(std::string newState) {
    state = std::move(newState);
    pending = {};
}

void WindowAnimator::OnFrame() {
    // A transition of 0.5 seconds with frames of 0.25 leaves 0.25, then 0, and the state changes
    // on that second frame.
    if (!pending.state.empty() && (pending.seconds -= Time::UnscaledDelta()) <= 0)
        JumpTo(pending.state);
}

void NB_Window::OnCreate() {
    if (NeedForceActive) {
        GetNode().SetActive(false);
        SetInteractive(false);
    }
}

void NB_Window::OnDisable() {
    if (auto* animator = GetNode().GetComponent<WindowAnimator>())
        animator->JumpTo(EntryPointState);
}

void NB_Window::Open(const std::string& trigger, bool force) {
    if (showed)
        return;
    GetNode().SetActive(true);
    // With no trigger there is no travel, so showed stays false and no event is raised.
    if (trigger.empty())
        return;
    Raise(&NB_WindowEvents::OnBeforeOpen);
    if (Panel* panel = GetNode().GetComponent<Panel>())
        panel->Raise();
    StartTask(Travel(trigger, true, force));
}

void NB_Window::Close(const std::string& trigger, bool force) {
    if (!showed || trigger.empty())
        return;
    Raise(&NB_WindowEvents::OnBeforeClose);
    StartTask(Travel(trigger, false, force));
}

Task NB_Window::Travel(std::string trigger, bool open, bool force) {
    const std::string goal = open ? OpenState : EntryPointState;
    const Handle<WindowAnimator> animator = GetNode().GetComponent<WindowAnimator>();
    if (animator) {
        // An earlier opening may have left the animator disabled.
        animator->SetEnabled(true);
        animator->SetTrigger(trigger);
        if (force) {
            // Jumping also drops the transition that SetTrigger has just armed, so it cannot fire
            // later.
            animator->JumpTo(goal);
            co_await Wait::NextFrame();
        }
        while (animator->CurrentState() != goal)
            co_await Wait::NextFrame();
    }
    showed = open;
    Raise(open ? &NB_WindowEvents::OnAfterOpen : &NB_WindowEvents::OnAfterClose);
    if (open && animator && !UseOpenStateAnimation)
        animator->SetEnabled(false);
    // Comes last, so that the listeners of the after event run before the node is deactivated.
    if (!open && NeedForceActive)
        GetNode().SetActive(false);
}

void NB_Window::Raise(NB_WindowEvents::NB_WindowEvent NB_WindowEvents::*event) {
    if (auto* events = GetNode().GetComponent<NB_WindowEvents>())
        (events->*event)(*this);
}

} // namespace zavvo
