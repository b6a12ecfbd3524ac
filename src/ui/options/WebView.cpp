/*
 * Fetches web pages over HTTP and turns each reply into rich text for a view. Load and GoBack
 * change the history, whose last entry is the current page, and then call Reload, which sends the
 * request and publishes the result through changed.
 */
#include "ui/options/WebView.h"

#include "platform/QtText.h"
#include "platform/net/HttpClient.h"

#include <QRegularExpression>

namespace zavvo {
namespace {

constexpr std::int64_t LongestPage = 1 << 20;

/// Without scripts, which would show as text, and pictures, which rich text would read from any path they name.
QString TextOf(std::string_view page) {
    // The lazy match ends a script at its first closing tag, and the dot also matches line breaks,
    // so a script may span lines.
    static const QRegularExpression Unwanted(R"(<script\b.*?</script\s*>|<img\b[^>]*>)",
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    return ToQt(page).replace(Unwanted, " ");
}

} // namespace

void WebView::Load(const QString& address) {
    // A link to b on a page at /docs/a resolves to /docs/b. The first address has no page to
    // resolve against, so it must be complete.
    const QUrl url = history.isEmpty() ? QUrl(address) : history.last().resolved(QUrl(address));
    if (url.scheme() != "http" && url.scheme() != "https")
        return;
    // Loading the current page again adds no entry, so GoBack does not land on the same page.
    if (history.isEmpty() || history.last() != url)
        history.append(url);
    Reload();
}

void WebView::GoBack() {
    if (!CanGoBack())
        return;
    history.removeLast();
    Reload();
}

void WebView::Reload() {
    loading = true;
    emit changed();
    // If load 2 starts before load 1 has replied, the reply to 1 finds the count at 2 and is
    // dropped, and loading stays true until 2 replies.
    const auto show = [self = Handle<WebView>(this), load = ++loadCount](HttpRequest&, const HttpResponse* response) {
        if (!self || self->loadCount != load)
            return;
        self->loading = false;
        self->failed = !response || !response->IsSuccess();
        self->html = self->failed ? QString() : TextOf(response->body);
        emit self->changed();
    };
    HttpClient::Send(
        std::make_shared<HttpRequest>(HttpRequest{.url = Url(), .callback = show, .maxResponseBytes = LongestPage}));
}

} // namespace zavvo
