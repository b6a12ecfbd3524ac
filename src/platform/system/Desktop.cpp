/*
 * Passes requests for the browser, clipboard and pickers to the functions held in Current, which
 * are all empty until someone assigns them. OpenUrl first completes and checks the address, so the
 * openUrl service gets only what passed.
 */
#include "platform/system/Desktop.h"

#include "platform/Log.h"
#include "platform/QtText.h"
#include "platform/net/Url.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>

namespace zavvo {

Desktop::Services& Desktop::Current() {
    static Services current;
    return current;
}

Desktop::Services Desktop::SystemServices() {
    return {.openUrl = [](const std::string& url) { return QDesktopServices::openUrl(QUrl(ToQt(url))); },
            .copyText = [](const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }};
}

bool Desktop::OpenUrl(const std::string& url) {
    // A colon before digits belongs to a port.
    const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+([/?#]|$))");
    QString address = ToQt(url).trimmed();
    if (!address.contains(scheme))
        address.prepend("http://");
    if (!Url::IsWeb(address.toStdString()) || QUrl(address).host().isEmpty()) {
        Log::Warning("Not opening '{}': it is no web address", Url::WithoutQuery(url));
        return false;
    }
    return Current().openUrl && Current().openUrl(address.toStdString());
}

void Desktop::CopyText(const std::string& text) {
    if (Current().copyText)
        Current().copyText(text);
}

void Desktop::Pick(const Picker& picker, Picked done) {
    if (Current().pick)
        Current().pick(picker, std::move(done));
    else
        done(std::nullopt);
}

} // namespace zavvo
