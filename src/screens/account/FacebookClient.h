#pragma once

#include "engine/scene/Component.h"
#include "platform/Json.h"
#include "platform/net/HttpRequest.h"

namespace zavvo {

/// Facebook's log-in for devices: the user types a short code into a page in the browser, while this client asks
/// Facebook whether they have. It needs the settings "server.FacebookAppId" and "server.FacebookClientToken";
/// "server.FacebookUrl" replaces the root of Facebook's Graph API.
class FacebookClient final : public Component {
public:
    using TextHandler = std::function<void(const std::string&)>;

    static bool IsConfigured();

    /// `onCode` gets what the user has to type. `onDone` gets the access token, or an empty text after a failure.
    void LogInWithReadPermissions(const std::string& permissions, TextHandler onCode, TextHandler onDone);
    /// No handler runs after this, nor after the node has been deactivated.
    void Cancel();

private:
    void OnDisable() override { Cancel(); }

    /// `read` gets null when there was no readable reply.
    void Post(const std::string& path, HttpRequest::Field field, std::function<void(const Json&)> read);
    Task AskLater();
    void ReadStatus(const Json& reply);

    TextHandler done;
    /// Names this log-in to Facebook; the user never sees it.
    std::string deviceCode;
    /// Seconds between questions.
    float interval = 0;
    /// Counts the log-ins, so that a late reply to one stays out of the next.
    int attempt = 0;
};

} // namespace zavvo
