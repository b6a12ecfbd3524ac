/*
 * Covers the two halves of Google's sign-in: opening the consent page, and building the request
 * that turns the code shown there into tokens. Nothing is kept between the halves; the user
 * carries the code across by hand. The request is only built here, and the caller sends it.
 */
#include "screens/account/OAuth.h"

#include "platform/files/Settings.h"
#include "platform/net/Url.h"
#include "platform/system/Desktop.h"

#include <fmt/format.h>

namespace zavvo::OAuth {
namespace {

// These four are names of settings, not the values themselves.
constexpr const char* OauthEndpoint = "server.GoogleOAuthUrl";
constexpr const char* TokenEndpoint = "server.GoogleTokenUrl";
constexpr const char* ClientId = "server.GoogleClientId";
constexpr const char* SecretId = "server.GoogleClientSecret";

/// Asks for the code to be shown, in place of a redirection.
constexpr const char* OutOfBand = "urn:ietf:wg:oauth:2.0:oob";

} // namespace

bool IsConfigured() {
    return !Settings::GetString(ClientId).empty() && !Settings::GetString(SecretId).empty();
}

void RequestOAuth() {
    // The scope's space is already written as %20, and the client ID is encoded because it comes
    // from a setting.
    Desktop::OpenUrl(fmt::format("{}?response_type=code&scope=email%20profile&redirect_uri={}&client_id={}",
                                 Settings::GetString(OauthEndpoint, "https://accounts.google.com/o/oauth2/v2/auth"),
                                 OutOfBand, Url::PercentEncode(Settings::GetString(ClientId))));
}

HttpRequestPtr RequestToken(HttpRequest::Callback callback, const std::string& code) {
    auto request = std::make_shared<HttpRequest>();
    request->url = Settings::GetString(TokenEndpoint, "https://oauth2.googleapis.com/token");
    request->method = HttpMethod::Post;
    request->callback = std::move(callback);
    // OAuth requires `redirect_uri` to equal the one the page was opened with, so both places use
    // `OutOfBand`.
    request->fields = {{"code", code},
                       {"client_id", Settings::GetString(ClientId)},
                       {"client_secret", Settings::GetString(SecretId)},
                       {"redirect_uri", OutOfBand},
                       {"grant_type", "authorization_code"}};
    return request;
}

} // namespace zavvo::OAuth
