#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavvo::Fuzz {

/// Sends the input as it stands to a local server, as a client's whole connection: one or more requests.
void SendToServer(std::string_view input);
std::vector<std::string> ServerSeeds();

/// Asks the local server's API in the name of a signed-in user. The input is "METHOD TARGET", a line break and a
/// URL-encoded form; "{user}" and "{token}" anywhere in it stand for that user's href and sign-in token.
void AskSignedIn(std::string_view input);
std::vector<std::string> SignedInSeeds();

} // namespace zavvo::Fuzz
