/*
 * Turns calls by page name into changes of WindowPage objects, and tracks which pages are in use
 * and which of them are modal. OpenPage lists a page as its opening starts and ClosePage drops it
 * as its closing starts, while IsOpen follows the page's own flag, which changes when its task
 * ends. In between, the two can differ.
 */
#include "ui/pages/PageManager.h"

namespace zavvo {
namespace {

WindowPage::Triggers Resolve(const WindowPage& page, const PageManager::Triggers& triggers) {
    const auto* single = std::get_if<std::string>(&triggers);
    return single ? page.ForAll(*single) : std::get<WindowPage::Triggers>(triggers);
}

// Both arguments are taken by value, so the task owns them while it waits.
Task Then(Task change, PageManager::Callback done) {
    co_await std::move(change);
    if (done)
        done();
}

} // namespace

void PageManager::Open(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), false, false);
}

void PageManager::OpenModal(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), true, false);
}

void PageManager::ForceOpen(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), false, true);
}

void PageManager::ForceOpenModal(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), true, true);
}

void PageManager::Close(std::string_view name, const Triggers& triggers, Callback done) {
    I().ClosePage(I().GetPage(name), triggers, std::move(done), false);
}

void PageManager::ForceClose(std::string_view name, const Triggers& triggers, Callback done) {
    I().ClosePage(I().GetPage(name), triggers, std::move(done), true);
}

bool PageManager::IsOpen(std::string_view name) {
    const WindowPage* page = I().GetPage(name);
    return page && page->IsOpen();
}

// Since pagesList is a std::list, the reference returned here and the pointers in openPagesList
// stay valid as more pages are added.
WindowPage& PageManager::AddPage(std::string name, const std::vector<PageWindow*>& windows) {
    return pagesList.emplace_back(std::move(name), windows);
}

WindowPage* PageManager::GetPage(std::string_view name) {
    const auto page = std::ranges::find(pagesList, name, &WindowPage::Name);
    return page == pagesList.end() ? nullptr : &*page;
}

bool PageManager::CheckValidName(std::string_view name) const {
    return !name.empty() && std::ranges::count(pagesList, name, &WindowPage::Name) < 2;
}

void PageManager::SetInteractiveOpenedPages(bool isActive) {
    for (const OpenPageInfo& info : openPagesList) {
        for (PageWindow* window : info.Page->Panels())
            window->SetInteractive(isActive);
    }
}

void PageManager::OpenPage(WindowPage* page, const Triggers& triggers, Callback onAfterOpen, bool isModal, bool force) {
    if (!page || page->IsOpen())
        return;
    // This page is not listed yet. A window it shares with a listed page is switched on again by
    // WindowPage::Open.
    if (isModal)
        SetInteractiveOpenedPages(false);
    AddToOpens(*page, isModal);
    StartTask(Then(page->Open(Resolve(*page, triggers), force), std::move(onAfterOpen)));
}

void PageManager::ClosePage(WindowPage* page, const Triggers& triggers, Callback onBeforeClose, bool force) {
    if (!page || !page->IsOpen())
        return;
    // The page is still listed, so its own windows are switched on too; WindowPage::Close then
    // switches off those that leave.
    if (std::ranges::any_of(openPagesList, [&](const auto& info) { return info.Page == page && info.IsModal; }))
        SetInteractiveOpenedPages(true);
    DeleteFromOpens(*page);
    StartTask(Then(page->Close(Resolve(*page, triggers), force), std::move(onBeforeClose)));
}

void PageManager::AddToOpens(WindowPage& page, bool isModal) {
    // IsOpen is still false while a page is opening, so a repeated call can get here. The name
    // check keeps one entry, with the modal flag of the first call.
    if (std::ranges::none_of(openPagesList, [&](const auto& info) { return info.Page->Name == page.Name; }))
        openPagesList.push_back({isModal, &page});
}

void PageManager::DeleteFromOpens(const WindowPage& page) {
    std::erase_if(openPagesList, [&](const auto& info) { return info.Page->Name == page.Name; });
}

} // namespace zavvo
