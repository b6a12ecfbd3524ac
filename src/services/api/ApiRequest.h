#pragma once

#include "platform/net/HttpRequest.h"

#include <optional>

namespace zavvo {

struct ApiDataPlacement;
struct ApiDataZavvo;
struct ApiDataZavvoHeader;
struct ApiPolicyData;

/// Builds every request to the API, the sign-up service and the storage bucket, for whoever is signed in at that
/// moment. Nothing is sent: hand the result to `RequestQueue` or `HttpClient`.
///
/// Arguments are plain, unescaped texts, except `sort`, which is one of the sort keys of `ApiConsts`. Hrefs and urls
/// are server paths such as "/zavvos/ID".
namespace ApiRequest {

using Callback = HttpRequest::Callback;
using Text = const std::string&;

/// Answered with `ApiDataTab`s.
HttpRequestPtr DiscoveryTabs(Callback callback, Text environment, int amount);
/// Answered with `ApiDataPlacement`s, as is `UserLikesZavvos`.
HttpRequestPtr TabPlacements(Callback callback, Text tabUrl, Text sort, int amount, int skip);
HttpRequestPtr UserLikesZavvos(Callback callback, Text userHref, Text sort, int amount, int skip);
/// Answered with one placement if that user likes the project, and none if not.
HttpRequestPtr UserLikesZavvo(Callback callback, Text userHref, const ApiDataZavvoHeader& header);

/// Throws std::invalid_argument for an empty list.
HttpRequestPtr ZavvoHeaders(Callback callback, const std::vector<ApiDataPlacement>& placements);
/// `hrefs` are separated by commas.
HttpRequestPtr ZavvoHeaders(Callback callback, Text hrefs);
/// The headers of a user's projects that this version can open.
HttpRequestPtr UserZavvos(Callback callback, Text userHref, Text token, Text sort, int amount, int skip);
/// A project with its document.
HttpRequestPtr ZavvoData(Callback callback, Text url);

/// Creates a project, or overwrites the one at the header's url. `uploadKey` names the cover if the header has none.
/// Answered with the bare project object.
HttpRequestPtr SaveZavvo(Callback callback, const ApiDataZavvo& project, Text uploadKey, bool overwrite);
HttpRequestPtr DeleteZavvo(Callback callback, const ApiDataZavvoHeader& header);
HttpRequestPtr LikeZavvo(Callback callback, const ApiDataZavvoHeader& header);
HttpRequestPtr FlagZavvo(Callback callback, const ApiDataZavvoHeader& header);
HttpRequestPtr LogPlay(Callback callback, const ApiDataZavvoHeader& header);
HttpRequestPtr LogEdit(Callback callback, const ApiDataZavvoHeader& header);
HttpRequestPtr CreateDeepLink(Callback callback, const ApiDataZavvoHeader& header);

/// Answered with `ApiLeaderboardScore`s, best first.
HttpRequestPtr GetTopLeaderboardScores(Callback callback, const ApiDataZavvoHeader& header, int limit);
HttpRequestPtr GetUserLeaderboardScores(Callback callback, const ApiDataZavvoHeader& header, Text userHref, int limit);
/// Only the whole part of `value` is sent.
HttpRequestPtr SendLeaderboardScore(Callback callback, float value, Text userHref, const ApiDataZavvoHeader& header);
HttpRequestPtr ResetLeaderboard(Callback callback, const ApiDataZavvoHeader& header);

HttpRequestPtr ZavvoAsset(Callback callback, Text id);
HttpRequestPtr ZavvoAssets(Callback callback, const std::vector<std::string>& ids, int amount);
/// The assets of some users, whose hrefs are separated by commas.
HttpRequestPtr ZavvoAssets(Callback callback, Text userHrefs, int amount, int skip);
/// Makes an uploaded file an asset of the user's library.
HttpRequestPtr AssignAsset(Callback callback, Text fileUrl, const std::optional<std::string>& thumbnailUrl, Text name,
                           Text assetType);
HttpRequestPtr EditAsset(Callback callback, Text id, Text fileUrl, const std::optional<std::string>& thumbnailUrl,
                         Text name, Text assetType);
HttpRequestPtr DeleteAsset(Callback callback, Text id);

/// `extension` has no dot. Answered with an `ApiPolicyData`, good for one upload.
HttpRequestPtr GetUploadPolicy(Callback callback, Text extension);
/// Uploads the header's `Bitmap`.
HttpRequestPtr UploadScreenshot(Callback callback, const ApiDataZavvo& project, const ApiPolicyData& policy);
HttpRequestPtr UploadAsset(Callback callback, std::string bytes, const ApiPolicyData& policy, Text contentType);

// Each way of signing in is answered with {"access_token": {"token": ...}}.
HttpRequestPtr UserLogin(Callback callback, Text userName, Text password);
HttpRequestPtr UserSignup(Callback callback, Text userName, Text email, Text password);
HttpRequestPtr GoogleSignup(Callback callback, Text token);
HttpRequestPtr FacebookSignup(Callback callback, Text token);
HttpRequestPtr AppleSignup(Callback callback, Text token);
/// The Apple sign-in with the token as a form field, and as a file.
HttpRequestPtr AppleSignup1(Callback callback, Text token);
HttpRequestPtr AppleSignup2(Callback callback, Text token);

/// Answered with {"user_href": ...}.
HttpRequestPtr UserTestAuthentication(Callback callback, Text token);
/// The same with the token in the address, the only place where a server of the version before reads it.
HttpRequestPtr UserTestAuthenticationOfAnOlderServer(Callback callback, Text token);
/// Asks the server to end the token. Screens go through `UserData::SignOut`.
HttpRequestPtr UserLogout(Callback callback, Text token);
/// Answered with an `ApiDataUser`.
HttpRequestPtr ZavvoUser(Callback callback, Text userHref);
HttpRequestPtr ChangeHandle(Callback callback, Text userName);
/// Screens go through `UserData::DeleteAccount`.
HttpRequestPtr DeleteAccount(Callback callback);

/// The first object's "version" is the newest build number.
HttpRequestPtr GetVersion(Callback callback);

/// Lower-case hexadecimal.
std::string ByteArrayToString(std::string_view bytes);

} // namespace ApiRequest
} // namespace zavvo
