#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/pages/WindowPage.h"

#include <list>
#include <variant>

namespace zavvo {

/// Opens and closes the scene's pages by name. A modal page keeps the pointer from those that were open before it.
class PageManager final : public LocalSingletonBehaviour<PageManager> {
public:
    using Callback = std::function<void()>;
    /// One trigger for every window of the page, or one for each.
    using Triggers = std::variant<std::string, WindowPage::Triggers>;

    /// An unknown name does nothing. `done` runs once the page counts as open, or as closed.
    static void Open(std::string_view name, const Triggers& triggers, Callback done = {});
    static void OpenModal(std::string_view name, const Triggers& triggers, Callback done = {});
    static void ForceOpen(std::string_view name, const Triggers& triggers, Callback done = {});
    static void ForceOpenModal(std::string_view name, const Triggers& triggers, Callback done = {});
    static void Close(std::string_view name, const Triggers& triggers, Callback done = {});
    static void ForceClose(std::string_view name, const Triggers& triggers, Callback done = {});
    static bool IsOpen(std::string_view name);

    WindowPage& AddPage(std::string name, const std::vector<PageWindow*>& windows);
    WindowPage* GetPage(std::string_view name);
    /// False for an empty name, and for one that several pages bear.
    bool CheckValidName(std::string_view name) const;

    void SetInteractiveOpenedPages(bool isActive);

private:
    struct OpenPageInfo {
        bool IsModal;
        WindowPage* Page;
    };

    void OpenPage(WindowPage* page, const Triggers& triggers, Callback onAfterOpen, bool isModal, bool force);
    void ClosePage(WindowPage* page, const Triggers& triggers, Callback onBeforeClose, bool force);
    void AddToOpens(WindowPage& page, bool isModal);
    void DeleteFromOpens(const WindowPage& page);

    std::list<WindowPage> pagesList;
    std::vector<OpenPageInfo> openPagesList;
};

} // namespace zavvo
