#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zavvo::server {

/// Asks Google, Facebook or Apple whose token a client has brought. Only the providers in the settings file count:
///
///     {"google":   {"url": "https://oauth2.googleapis.com/tokeninfo", "client_ids": ["..."]},
///      "facebook": {"url": "https://graph.facebook.com",              "client_ids": ["..."]},
///      "apple":    {"url": "https://appleid.apple.com",               "client_ids": ["..."]}}
///
/// A token counts only if it was issued to one of the "client_ids"; otherwise any other application that the person
/// uses could sign in as them here.
class SocialProviders {
public:
    struct Provider {
        std::string url;
        std::vector<std::string> clientIds;
    };
    struct Identity {
        std::string subject;
        /// Empty if the provider does not tell.
        std::string email;
    };

    /// The file may be missing. Throws std::runtime_error if it is malformed.
    explicit SocialProviders(const std::filesystem::path& settingsFile);

    /// Waits for the provider's answer, and throws a Refusal unless that confirms the token.
    Identity Confirm(const std::string& provider, const std::string& token, int64_t now) const;

private:
    std::map<std::string, Provider> providers;
};

} // namespace zavvo::server
