/*
 * Runs the opening and closing of one window as a task spread over frames. A trigger given to Open
 * or Close arms a timed transition in the WindowAnimator on the same node, and Travel polls that
 * animator each frame until it stands in the goal state. The value of showed changes only at the
 * end of Travel, before the after event.
 */
#include "ui/pages/PageWindow.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "ui/stack/Panel.h"

namespace zavvo {

// An unknown trigger leaves an armed transition as it was.
void WindowAnimator::SetTrigger(const std::string& trigger) {
    if (const auto transition = transitions.find(trigger); transition != transitions.end())
        pending = transition->second;
}

void WindowAnimator::JumpTo(std::string newState) {
    state = std::move(newState);
    // An empty pending state means that no transition is armed, which is what OnFrame tests.
    pending = {};
}

void WindowAnimator::OnFrame() {
    if (!pending.state.empty() && (pending.seconds -= Time::UnscaledDelta()) <= 0)
        JumpTo(pending.state);
}

void PageWindow::OnCreate() {
    if (NeedForceActive) {
        GetNode().SetActive(false);
        SetInteractive(false);
    }
}

void PageWindow::OnDisable() {
    // The next opening then starts from the entry state, with no old transition left to fire.
    if (auto* animator = GetNode().GetComponent<WindowAnimator>())
        animator->JumpTo(EntryPointState);
}

void PageWindow::Open(const std::string& trigger, bool force) {
    if (showed)
        return;
    GetNode().SetActive(true);
    if (trigger.empty())
        return;
    Raise(&PageWindowEvents::OnBeforeOpen);
    if (Panel* panel = GetNode().GetComponent<Panel>())
        panel->Raise();
    StartTask(Travel(trigger, true, force));
}

void PageWindow::Close(const std::string& trigger, bool force) {
    if (!showed || trigger.empty())
        return;
    Raise(&PageWindowEvents::OnBeforeClose);
    StartTask(Travel(trigger, false, force));
}

// The trigger is taken by value, since the task can outlive the caller's string. Without an
// animator nothing is waited for.
Task PageWindow::Travel(std::string trigger, bool open, bool force) {
    const std::string goal = open ? OpenState : EntryPointState;
    const Handle<WindowAnimator> animator = GetNode().GetComponent<WindowAnimator>();
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger(trigger);
        if (force) {
            animator->JumpTo(goal);
            co_await Wait::NextFrame();
        }
        while (animator->CurrentState() != goal)
            co_await Wait::NextFrame();
    }
    showed = open;
    Raise(open ? &PageWindowEvents::OnAfterOpen : &PageWindowEvents::OnAfterClose);
    if (open && animator && !UseOpenStateAnimation)
        animator->SetEnabled(false);
    if (!open && NeedForceActive)
        GetNode().SetActive(false);
}

void PageWindow::Raise(PageWindowEvents::PageWindowEvent PageWindowEvents::*event) {
    if (auto* events = GetNode().GetComponent<PageWindowEvents>())
        (events->*event)(*this);
}

} // namespace zavvo
