/*
 * Finds pages by name and opens or closes them, keeping a list of those in use. The static calls
 * look the page up and hand it to OpenPage or ClosePage, which update openPagesList at once and
 * then start a task for the page's own change. A modal page makes the windows of the pages already
 * listed non-interactive, and closing it makes them interactive again.
 */
#include "ui/pages/NB_WindowManager.h"

namespace zavvo {
namespace {

// A single string is spread over the page's windows by ForAll; otherwise the variant has to hold
// the list of triggers.
NB_WindowPage::Triggers Resolve(const NB_WindowPage& page, const NB_WindowManager::Triggers& triggers) {
    const auto* single = std::get_if<std::string>(&triggers);
    return single ? page.ForAll(*single) : std::get<NB_WindowPage::Triggers>(triggers);
}

Task Then(Task change, NB_WindowManager::Callback done) {
    co_await std::move(change);
    if (done)
        done();
}

} // namespace

// The two flags at the end are isModal and force. An unknown name gives a null page, which
// OpenPage ignores, so done is not called.
void NB_WindowManager::Open(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), false, false);
}

void NB_WindowManager::OpenModal(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), true, false);
}

void NB_WindowManager::ForceOpen(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), false, true);
}

void NB_WindowManager::ForceOpenModal(std::string_view name, const Triggers& triggers, Callback done) {
    I().OpenPage(I().GetPage(name), triggers, std::move(done), true, true);
}

void NB_WindowManager::Close(std::string_view name, const Triggers& triggers, Callback done) {
    I().ClosePage(I().GetPage(name), triggers, std::move(done), false);
}

void NB_WindowManager::ForceClose(std::string_view name, const Triggers& triggers, Callback done) {
    I().ClosePage(I().GetPage(name), triggers, std::move(done), true);
}

bool NB_WindowManager::IsOpen(std::string_view name) {
    const NB_WindowPage* page = I().GetPage(name);
    return page && page->IsOpen();
}

NB_WindowPage& NB_WindowManager::AddPage(std::string name, const std::vector<NB_Window*>& windows) {
    return pagesList.emplace_back(std::move(name), windows);
}

// If several pages bear the name, the first one added is found.
NB_WindowPage* NB_WindowManager::GetPage(std::string_view name) {
    const auto page = std::ranges::find(pagesList, name, &NB_WindowPage::Name);
    return page == pagesList.end() ? nullptr : &*page;
}

bool NB_WindowManager::CheckValidName(std::string_view name) const {
    // With pages A, B and B, the names A and C pass and B fails.
    return !name.empty() && std::ranges::count(pagesList, name, &NB_WindowPage::Name) < 2;
}

void NB_WindowManager::SetInteractiveOpenedPages(bool isActive) {
    for (const NB_OpenWindowInfo& info : openPagesList) {
        for (NB_Window* window : info.Page->Panels())
            window->SetInteractive(isActive);
    }
}

void NB_WindowManager::OpenPage(NB_WindowPage* page, const Triggers& triggers, Callback onAfterOpen, bool isModal,
                                bool force) {
    if (!page || page->IsOpen())
        return;
    // Done before the page is listed, so that it is not switched off along with the others.
    if (isModal)
        SetInteractiveOpenedPages(false);
    AddToOpens(*page, isModal);
    StartTask(Then(page->Open(Resolve(*page, triggers), force), std::move(onAfterOpen)));
}

void NB_WindowManager::ClosePage(NB_WindowPage* page, const Triggers& triggers, Callback onBeforeClose, bool force) {
    if (!page || !page->IsOpen())
        return;
    // The page has to be listed still, or its modal flag would not be found.
    if (std::ranges::any_of(openPagesList, [&](const auto& info) { return info.Page == page && info.IsModal; }))
        SetInteractiveOpenedPages(true);
    DeleteFromOpens(*page);
    // Then calls onBeforeClose only after the page's Close task has ended.
    StartTask(Then(page->Close(Resolve(*page, triggers), force), std::move(onBeforeClose)));
}

void NB_WindowManager::AddToOpens(NB_WindowPage& page, bool isModal) {
    if (std::ranges::none_of(openPagesList, [&](const auto& info) { return info.Page->Name == page.Name; }))
        openPagesList.push_back({isModal, &page});
}

void NB_WindowManager::DeleteFromOpens(const NB_WindowPage& page) {
    std::erase_if(openPagesList, [&](const auto& info) { return info.Page->Name == page.Name; });
}

} // namespace zavvo
