#pragma once

#include "ui/pages/PageWindow.h"

#include <set>

namespace zavvo {

struct PageWindowInfo {
    Handle<PageWindow> Window;
    bool IsOpen = false;
    bool PreviousValueIntrectable = false;
    bool PreviousValueBlocksRaycasts = false;
};

/// Windows that open and close together. One that was showing already when the page opened outlasts it.
class WindowPage {
public:
    /// The name of a window's node, and the trigger for it.
    using Triggers = std::vector<std::pair<std::string, std::string>>;

    WindowPage(std::string name, const std::vector<PageWindow*>& windows);

    bool IsOpen() const { return open; }
    std::vector<PageWindow*> Panels() const;
    /// The same trigger for every window.
    Triggers ForAll(const std::string& trigger) const;

    /// These end when the page counts as open, or as closed.
    Task Open(Triggers triggers, bool force);
    Task Close(Triggers triggers, bool force);

    void SetPreviousStatePanels();

    std::string Name;

private:
    PageWindowInfo* InfoOf(const std::string& windowName);
    std::size_t CountWindows(bool showed) const;

    std::vector<PageWindowInfo> panelsInfoList;
    /// Those that were showing when the page opened.
    std::set<std::string> panelsNameList;
    bool open = false;
};

} // namespace zavvo
