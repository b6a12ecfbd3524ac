/*
 * Opens the help addresses in one web view, which keeps its page while closed. Opening hides the
 * help button and closing brings it back.
 */
#include "ui/options/Help.h"

#include "engine/render/Screen.h"
#include "platform/QtText.h"
#include "platform/system/Desktop.h"
#include "services/api/ApiConsts.h"
#include "ui/stack/Panel.h"

namespace zavvo {

void Help::LoadCurr() {
    // An empty address means that nothing has been loaded yet. Otherwise the page stays as it was
    // left, and is fetched again only if it failed.
    if (webView->Url().empty())
        return LoadHome();
    if (webView->HasFailed())
        webView->Reload();
    SetOpen(true);
}

void Help::LoadHome() {
    OpenAt(ApiConsts::Address("HOME_URL", "integration"));
}

void Help::LoadFAQ() {
    OpenAt(ApiConsts::Address("FAQ_URL", "hc/en-us"));
}

void Help::LoadCommunity() {
    OpenAt(ApiConsts::Address("COMMUNITY_URL", "hc/en-us/community/posts"));
}

void Help::LoadArduino() {
    const std::string url = ApiConsts::Address("ARDUINO_URL", "arduino");
    // A square screen does not count as upright, so 800 by 800 stays inside.
    if (Screen::Height() > Screen::Width())
        Desktop::OpenUrl(url);
    else
        OpenAt(url);
}

void Help::Show(bool show) {
    buttonShown = show;
    emit changed();
}

void Help::OpenAt(const std::string& url) {
    webView->Load(ToQt(url));
    SetOpen(true);
}

void Help::SetOpen(bool value) {
    if (auto* panel = GetNode().GetComponent<Panel>(); panel && value)
        panel->Raise();
    // This is set before `Show`, whose `changed` announces both properties.
    open = value;
    Show(!value);
}

} // namespace zavvo
