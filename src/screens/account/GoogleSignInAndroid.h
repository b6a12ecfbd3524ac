#pragma once

#include "engine/scene/Node.h"
#include "platform/files/Settings.h"

namespace zavvo {

/// Google's sign-in on Android, which a plug-in of the platform carries out. It needs the setting
/// "server.GoogleAndroidClientId".
class GoogleSignInAndroid {
public:
    struct Plugin {
        std::function<void(const std::string& receiver, const std::string& clientId)> Init;
        /// Answers by sending the message "GoogleSignIn", with the identity token, to the node named as the receiver.
        std::function<void()> SignIn;
    };

    /// Set by the platform's start-up code.
    static inline std::optional<Plugin> plugin;

    static bool IsAvailable() { return plugin && !ClientId().empty(); }
    static void Init(const Node& receiver) {
        if (plugin)
            plugin->Init(receiver.Name(), ClientId());
    }
    static void SignIn() {
        if (plugin)
            plugin->SignIn();
    }

private:
    static std::string ClientId() { return Settings::GetString("server.GoogleAndroidClientId"); }
};

} // namespace zavvo
