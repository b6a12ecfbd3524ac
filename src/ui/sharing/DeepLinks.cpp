/*
 * Turns link text into content and properties for one session callback. A link opened before Start
 * waits in `waiting`, where a newer one replaces it; Deliver empties that slot before it reports.
 */
#include "ui/sharing/DeepLinks.h"

#include "platform/QtText.h"
#include "platform/system/Desktop.h"

#include <QUrlQuery>

namespace zavvo {

void DeepLinks::Start(Session callback) {
    session = std::move(callback);
    Deliver();
}

void DeepLinks::Open(std::string link) {
    waiting = std::move(link);
    if (session)
        Deliver();
}

void DeepLinks::Deliver() {
    const QString link = ToQt(std::exchange(waiting, {})).trimmed();
    const QUrl url(link);
    const bool own = url.scheme() == "zavvo" && url.host() == "play";
    // An empty link is no error: the session then gets empty content.
    if (!link.isEmpty() && !own && url.scheme() != "http" && url.scheme() != "https")
        return session({}, {}, "That is not a link to a game");

    LinkContent content;
    LinkProperties properties;
    // Of repeated names the first wins, since emplace keeps an existing entry: "id=1&id=2" leaves
    // 1.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        properties.controlParams.emplace(name.toStdString(), value.toStdString());
    if (const auto project = properties.controlParams.find(own ? ProjectKey : "id");
        project != properties.controlParams.end())
        content.customMetadata[ProjectKey] = project->second;
    session(content, properties, std::nullopt);
}

void DeepLinks::Share(const LinkContent& /*content*/, const LinkProperties& properties) {
    Desktop::CopyText(properties.controlParams.at(DesktopUrlKey));
}

} // namespace zavvo
