/*
 * Opens and closes a group of windows together, and changes the page's own state only when they
 * have arrived. Open and Close send the named windows their triggers, then check every frame until
 * enough of them show or are hidden. Open notes in panelsNameList the windows that were already
 * showing, and Close uses those names to leave them up.
 */
#include "ui/pages/WindowPage.h"

#include "engine/scene/Node.h"

namespace zavvo {

WindowPage::WindowPage(std::string name, const std::vector<PageWindow*>& windows) : Name(std::move(name)) {
    for (PageWindow* window : windows)
        panelsInfoList.push_back({window});
}

std::vector<PageWindow*> WindowPage::Panels() const {
    std::vector<PageWindow*> windows;
    for (const PageWindowInfo& info : panelsInfoList) {
        if (info.Window)
            windows.push_back(info.Window);
    }
    return windows;
}

WindowPage::Triggers WindowPage::ForAll(const std::string& trigger) const {
    Triggers triggers;
    // Windows whose nodes share a name yield one entry, as triggers go by name.
    for (const PageWindow* window : Panels()) {
        if (std::ranges::count(triggers, window->GetNode().Name(), &Triggers::value_type::first) == 0)
            triggers.emplace_back(window->GetNode().Name(), trigger);
    }
    return triggers;
}

Task WindowPage::Open(Triggers triggers, bool force) {
    for (const auto& [name, trigger] : triggers) {
        const PageWindowInfo* info = InfoOf(name);
        if (info && info->Window->IsShowed()) {
            panelsNameList.insert(name);
            info->Window->SetInteractive(true);
        } else if (info) {
            force ? info->Window->ForceShow(trigger) : info->Window->Show(trigger);
        }
    }
    // Windows already showing count too: with two triggers, one window up and one on its way, the
    // wait ends when the second is up.
    while (CountWindows(true) != triggers.size())
        co_await Wait::NextFrame();

    // With the empty handles gone, the loop below can use each window unchecked.
    std::erase_if(panelsInfoList, [](const PageWindowInfo& info) { return !info.Window || !info.Window->IsShowed(); });
    for (PageWindowInfo& info : panelsInfoList) {
        // Comes before the values are saved, so the pointer flag is saved as true, and Close gives
        // that back to the windows that stay.
        info.Window->SetInteractive(true);
        info = {info.Window, true, info.Window->interactable, info.Window->BlocksRaycasts()};
    }
    open = true;
}

Task WindowPage::Close(Triggers triggers, bool force) {
    std::size_t leaving = 0;
    for (const auto& [name, trigger] : triggers) {
        const PageWindowInfo* info = InfoOf(name);
        if (info && panelsNameList.erase(name) > 0) {
            info->Window->SetInteractive(info->PreviousValueBlocksRaycasts);
        } else if (info) {
            ++leaving;
            info->Window->SetInteractive(false);
            force ? info->Window->ForceHide(trigger) : info->Window->Hide(trigger);
        }
    }
    // Only windows told to hide are counted in leaving: of three with one that stays, it is 2.
    while (CountWindows(false) < leaving)
        co_await Wait::NextFrame();
    open = false;
}

// Until a first Open has ended, the saved values are both false.
void WindowPage::SetPreviousStatePanels() {
    for (const PageWindowInfo& info : panelsInfoList) {
        if (info.Window) {
            info.Window->interactable = info.PreviousValueIntrectable;
            info.Window->SetInteractive(info.PreviousValueBlocksRaycasts);
        }
    }
}

PageWindowInfo* WindowPage::InfoOf(const std::string& windowName) {
    const auto info = std::ranges::find_if(panelsInfoList, [&](const PageWindowInfo& candidate) {
        return candidate.Window && candidate.Window->GetNode().Name() == windowName;
    });
    return info == panelsInfoList.end() ? nullptr : &*info;
}

std::size_t WindowPage::CountWindows(bool showed) const {
    return std::ranges::count(Panels(), showed, &PageWindow::IsShowed);
}

} // namespace zavvo
