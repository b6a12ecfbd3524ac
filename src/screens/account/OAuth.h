#pragma once

#include "platform/net/HttpRequest.h"

/// Google's authorization-code sign-in, for the desktop. It needs the settings "server.GoogleClientId" and
/// "server.GoogleClientSecret"; "server.GoogleOAuthUrl" and "server.GoogleTokenUrl" replace Google's own endpoints.
namespace zavvo::OAuth {

bool IsConfigured();
/// Opens the page that ends by showing the user a code.
void RequestOAuth();
/// The reply's "id_token" is what our server takes.
HttpRequestPtr RequestToken(HttpRequest::Callback callback, const std::string& code);

} // namespace zavvo::OAuth
