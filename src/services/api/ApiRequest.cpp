/*
 * Builds the HTTP requests for the server's API, its storage bucket and the link-making service,
 * and leaves the sending to the caller. Get, Post and Upload put together an address and a form
 * and hand them to Build, which wraps the callback so that a 401 for the signed-in user's token
 * reaches UserData first. The token travels in a form field or is added by Authorized after Build,
 * so the wrapper looks for it in the request that was sent. Server, user and token are those of
 * the moment when the request is built.
 */
#include "services/api/ApiRequest.h"

#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "platform/Md5.h"
#include "platform/net/Url.h"
#include "platform/system/Device.h"
#include "runtime/infra/Constants.h"
#include "services/api/ApiConsts.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiDataPlacement.h"
#include "services/api/records/ApiPolicyData.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace zavvo::ApiRequest {
namespace {

using ApiConsts::Agent;
using ApiConsts::Client;
using Fields = std::vector<HttpRequest::Field>;
using Url::PercentEncode;

/// What a header does without.
constexpr const char* ExcludedMembers =
    "app_data,remix_source,archived,app_type,state,device_id,remix_locked,banned,unhandled_flag_count,stamp_counts,"
    "created_at,device_name,tags_list,published,client_version,_id,challenge,flag_count";

// For UploadAsset alone; UploadScreenshot keeps the request's default.
constexpr std::chrono::minutes UploadTimeout(100);

// Ids and paths come from strangers' documents. Each of these leaves an ordinary value as it is.

std::string Href(Text href) {
    // The slash is kept so that the href remains a path, while "/users/a&b" becomes "/users/a%26b"
    // and cannot start another query parameter.
    return PercentEncode(href, "/");
}

// The comma is kept as well, since it separates the hrefs of a `$in` list.
std::string Hrefs(Text hrefs) {
    return PercentEncode(hrefs, "/,");
}

// The sort keys of ApiConsts are escaped already: without keeping "%", "%2bviews" would turn into
// "%252bviews".
std::string Sort(Text key) {
    return PercentEncode(key, "%");
}

// Keeps the colon of names such as "app:my_workshop". Authorized writes the token with this
// function and CarriesToken searches for it with the same one, so the two have to stay alike.
std::string Word(Text word) {
    return PercentEncode(word, ":/=");
}

/// A record's href as a path under the API root.
std::string PathOf(Text href) {
    // "/users/ID" becomes "users/ID", because the API root ends in a slash already. The check for
    // an empty href is needed, as `substr(1)` throws on an empty string.
    return Href(href.empty() ? href : href.substr(1));
}

/// Readers of a project's texts unescape them, which would change these two characters.
std::string EscapeTyped(Text typed) {
    // The percent sign has to go first, or the one in a new "%2b" would be escaped again. "50%+1"
    // becomes "50%25+1" and then "50%25%2b1".
    return ReplaceAll(ReplaceAll(typed, "%", "%25"), "+", "%2b");
}

Text Token() {
    return UserData::I().UserToken();
}

HttpRequest::Field AgentField() {
    return {"_user_agent", Agent()};
}

HttpRequest::Field TokenField() {
    return {"_access_token", Token()};
}

HttpRequest::Field UserField() {
    return {"user", UserData::I().UserHref()};
}

/// Whether the server has read the token of the request, where `response` came from: a server of the version before,
/// which names no revision, reads none from the header.
bool CarriesToken(const HttpRequest& request, Text token, const HttpResponse& response) {
    // Looks in the address, the form and the header, the places where this code puts a token. A
    // token in the header counts only if the response names a revision: with revision 0 the server
    // may not have read it, so its 401 says nothing about the token. An empty token is never
    // carried, which keeps a 401 from signing out a user who is not signed in.
    return !token.empty() &&
           (request.url.find("_access_token=" + Word(token)) != std::string::npos ||
            std::ranges::any_of(request.fields,
                                [&](const HttpRequest::Field& field) {
                                    // Fields hold the token unescaped, unlike the address, so it
                                    // is compared as it is.
                                    return field.name == "_access_token" && field.value == token;
                                }) ||
            (response.apiRevision > 0 && std::ranges::any_of(request.headers, [&](const auto& header) {
                 // Has to match, letter for letter, the header that Authorized writes.
                 return header.first == "Authorization" && header.second == "Bearer " + token;
             })));
}

// The wrapper keeps a copy of the token of the moment, since another user may have signed in by
// the time the answer comes. A request that does not carry that token, such as a login with a
// wrong password, can be answered 401 without any effect on the signed-in user. Caching is off
// unless the caller of Build turns it on again.
HttpRequestPtr Build(Callback callback, HttpMethod method, std::string url, Fields fields = {}) {
    auto request = std::make_shared<HttpRequest>(HttpRequest{.url = std::move(url),
                                                             .callback = std::move(callback),
                                                             .method = method,
                                                             .fields = std::move(fields),
                                                             .disableCache = true});
    // A token that the server no longer knows, as one unused for long: its user has to sign in again. The token
    // field of some requests is added after this.
    request->callback = [token = std::string(Token()),
                         callback = std::move(request->callback)](HttpRequest& sent, const HttpResponse* response) {
        // A missing response is no verdict on the token, so losing the connection does not count
        // as a refusal. UserData is told before the callback runs, which therefore finds the
        // user's state already changed.
        if (response && response->status == 401 && CarriesToken(sent, token, *response))
            UserData::I().TokenRefused(token);
        if (callback)
            callback(sent, response);
    };
    return request;
}

/// Proxies and servers log addresses, so a token that a request without a form carries goes in a header. A server of
/// the version before reads it only from the address, where that version sent it, and whose logging the README warns
/// of.
HttpRequestPtr Authorized(HttpRequestPtr request, Text token, bool olderServer = ApiConsts::IsOlderServer()) {
    // A signed-out user's request goes out without any token, not with an empty one. `olderServer`
    // is a default argument and so is worked out in each call, for the server in use at that time.
    if (token.empty())
        return request;
    // "meta/logout" gets "?_access_token=TOKEN", while "client_version?client=android" has a query
    // already and gets "&_access_token=TOKEN".
    if (olderServer)
        request->url += (request->url.find('?') == std::string::npos ? "?" : "&") + ("_access_token=" + Word(token));
    else
        request->headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

// The arguments go into the address as they are, so callers escape text from outside with Href,
// Hrefs, Sort, Word or PercentEncode first. The root is added outside the format, so braces in a
// configured address mean nothing.
template <class... Args> HttpRequestPtr Get(Callback callback, fmt::format_string<Args...> path, Args&&... args) {
    return Build(std::move(callback), HttpMethod::Get,
                 ApiConsts::ApiUrl() + fmt::format(path, std::forward<Args>(args)...));
}

// `path` is no format string, unlike that of Get: callers fill it in and escape it beforehand.
HttpRequestPtr Post(Callback callback, Text path, Fields fields = {}) {
    return Build(std::move(callback), HttpMethod::Post, ApiConsts::ApiUrl() + path, std::move(fields));
}

// The lowest score is best only on a leaderboard sorted ascending; a project without a leaderboard
// counts as descending. Both results are escaped already and go into the query without Sort.
const char* BestFirst(const ApiDataZavvoHeader& header) {
    const auto& leaderboard = header.LeaderboardHeader;
    return leaderboard && leaderboard->leaderboardSorting == ApiLeaderboardHeader::SortAsc ? "%2bvalue" : "-value";
}

// The file's address travels inside a JSON text, as the member "texture_url" of the payload. No
// thumbnail leaves "image_url" out altogether, whereas an empty one is sent as an empty value.
Fields AssetFields(Text fileUrl, const std::optional<std::string>& thumbnailUrl, Text name, Text assetType) {
    Fields fields = {{"name", name},
                     AgentField(),
                     TokenField(),
                     UserField(),
                     {"asset_type", assetType},
                     {"payload", WriteJson({{"texture_url", fileUrl}})}};
    if (thumbnailUrl)
        fields.push_back({"image_url", *thumbnailUrl});
    return fields;
}

// The signed policy stands in for the user's token, which is not sent to the bucket. The file is
// added last because S3 ignores form fields that follow it. Once uploaded, it lies at AwsUrl
// followed by `policy.key`, the key that SaveZavvo expects as `uploadKey`.
HttpRequestPtr Upload(Callback callback, std::string bytes, const ApiPolicyData& policy, Text contentType) {
    HttpRequestPtr request = Build(std::move(callback), HttpMethod::Post, ApiConsts::AwsUrl(),
                                   {{"key", policy.key},
                                    {"AWSAccessKeyId", ApiConsts::AwsKey()},
                                    {"acl", "public-read"},
                                    {"policy", policy.policy},
                                    {"signature", policy.signature},
                                    {"Content-Type", contentType}});
    request->AddFile("file", std::move(bytes));
    return request;
}

// `provider` goes into the query unescaped, so it must be a plain word, as the constants passed
// below are.
HttpRequestPtr SocialSignup(Callback callback, Text token, const char* provider) {
    return Post(std::move(callback), fmt::format("meta/login/oauth?client={}&provider={}", Client, provider),
                {{"token", token}});
}

// Takes the whole field, so that the caller decides whether the token is sent as text or as a
// file.
HttpRequestPtr AppleSignupByForm(Callback callback, HttpRequest::Field token) {
    return Post(std::move(callback), fmt::format("meta/login/oauth?client={}&provider=apple", Client),
                {std::move(token)});
}

} // namespace

HttpRequestPtr DiscoveryTabs(Callback callback, Text environment, int amount) {
    return Get(std::move(callback), "tabs?_limit={}&_sort=-weight&_user_agent={}&environments_list={}", amount, Agent(),
               Word(environment));
}

// Amount and skip make a page: with an amount of 20, a skip of 40 asks for the third one.
HttpRequestPtr TabPlacements(Callback callback, Text tabUrl, Text sort, int amount, int skip) {
    return Get(std::move(callback), "placements?_limit={}&tab.href={}&_skip={}&_sort={}&_user_agent={}", amount,
               Href(tabUrl), skip, Sort(sort), Agent());
}

HttpRequestPtr UserLikesZavvos(Callback callback, Text userHref, Text sort, int amount, int skip) {
    return Get(std::move(callback), "likes?&user.href={}&_limit={}&_skip={}&_sort={}&_user_agent={}", Href(userHref),
               amount, skip, Sort(sort), Agent());
}

// One record is enough to tell whether the user likes the project; the local server's table holds
// at most one for each pair.
HttpRequestPtr UserLikesZavvo(Callback callback, Text userHref, const ApiDataZavvoHeader& header) {
    return Get(std::move(callback), "likes?user.href={}&zavvo.href={}&_limit=1&_user_agent={}", Href(userHref),
               Href(header.Url), Agent());
}

HttpRequestPtr ZavvoHeaders(Callback callback, const std::vector<ApiDataPlacement>& placements) {
    // An empty list would leave no comma for `pop_back`, which is undefined on an empty string.
    if (placements.empty())
        throw std::invalid_argument("There are no placements to fetch headers for");
    std::string hrefs;
    for (const ApiDataPlacement& placement : placements)
        hrefs += placement.zavvoHref + ',';
    // Drops the comma after the last href: "/zavvos/a,/zavvos/b," becomes "/zavvos/a,/zavvos/b".
    hrefs.pop_back();
    return ZavvoHeaders(std::move(callback), hrefs);
}

// Leaves out the project's data among other members, so a list of headers stays small; ZavvoData
// fetches the whole record.
HttpRequestPtr ZavvoHeaders(Callback callback, Text hrefs) {
    return Get(std::move(callback), "zavvos?_exclude={}&url$in={}&_user_agent={}", ExcludedMembers, Hrefs(hrefs),
               Agent());
}

// The version limits are compared as padded text. For client 2.5.34 they run from "002.000.000" to
// "002.005.999", so a project saved by 2.6.0 is not listed. The token is the caller's and may be
// empty.
HttpRequestPtr UserZavvos(Callback callback, Text userHref, Text token, Text sort, int amount, int skip) {
    return Authorized(Get(std::move(callback),
                          "zavvos?_exclude={}&_limit={}&_skip={}&_sort={}&user.href={}&client_version$lte={}"
                          "&client_version$gte={}&_user_agent={}",
                          ExcludedMembers, amount, skip, Sort(sort), Href(userHref), ApiConsts::ApiGreatestVersion(),
                          ApiConsts::ApiLowestVersion(), Agent()),
                      token);
}

// Href and not Hrefs: a comma in `url` is escaped, so this asks for one project only.
HttpRequestPtr ZavvoData(Callback callback, Text url) {
    return Get(std::move(callback), "zavvos?url$in={}&_user_agent={}", Href(url), Agent());
}

HttpRequestPtr SaveZavvo(Callback callback, const ApiDataZavvo& project, Text uploadKey, bool overwrite) {
    // Throws std::bad_optional_access for a project without a header, before any request is made.
    const ApiDataZavvoHeader& header = project.header.value();
    // Overwriting posts to the project's own path, such as "zavvos/ID"; otherwise the post to
    // "zavvos" makes a new one. A header that names no owner is saved under the signed-in user.
    HttpRequestPtr request = Post(std::move(callback), overwrite ? PathOf(header.Url) : "zavvos",
                                  {AgentField(),
                                   {"name", EscapeTyped(header.Name)},
                                   {"user", header.UserHref.empty() ? UserData::I().UserHref() : header.UserHref}});
    // A save without a cover of its own leaves the project the one that the server has.
    if (!header.ImageUrl.empty() || !uploadKey.empty())
        request->AddField("image_url", header.ImageUrl.empty() ? ApiConsts::AwsUrl() + uploadKey : header.ImageUrl);
    // A source under "temp" was only ever saved on this device.
    if (project.isRemix && !project.remixSource.empty() && project.remixSource.find("temp") == std::string::npos)
        request->AddField("remix_source", project.remixSource);
    // The version that the changes were made to: the server refuses them if it has been saved since.
    if (overwrite && header.Timestamp > 0)
        request->AddField("base_updated_at", std::to_string(header.Timestamp));
    // In the padded form, because UserZavvos filters by this value as text.
    request->AddField("client_version", ApiConsts::ApiVersion());
    request->AddField("description", EscapeTyped(header.Description));
    request->AddField("app_type", "zbuilder test");
    request->AddField("app_data", project.data);
    request->AddField("device_id", Constants::DeviceId());
    request->AddField("device_name", Device::Current().name);
    // The leaderboard's fields are sent together or not at all.
    if (const auto& leaderboard = header.LeaderboardHeader) {
        request->AddField("leaderboard_type", leaderboard->leaderboardType);
        request->AddField("leaderboard_sorting", leaderboard->leaderboardSorting);
        request->AddField("leaderboard_prefix", leaderboard->leaderboardPrefix);
    }
    request->fields.push_back(TokenField());
    // The MD5 of the data followed by the token, as 32 hexadecimal digits. It has to be taken over
    // the very text sent as "app_data" and the token sent beside it, so a change to either field
    // has to be made here too.
    request->AddField("_zavvo_app_data_signature", ByteArrayToString(Md5::Digest(project.data + Token())));
    return request;
}

// Nothing is deleted by this request itself: it marks the project as archived.
HttpRequestPtr DeleteZavvo(Callback callback, const ApiDataZavvoHeader& header) {
    return Post(std::move(callback), Href(header.Url), {AgentField(), TokenField(), {"archived", "true"}});
}

// The href goes into a form field and not into the address, so it is not passed through Href.
HttpRequestPtr LikeZavvo(Callback callback, const ApiDataZavvoHeader& header) {
    return Post(std::move(callback), "likes", {AgentField(), TokenField(), UserField(), {"zavvo", header.Url}});
}

HttpRequestPtr FlagZavvo(Callback callback, const ApiDataZavvoHeader& header) {
    return Post(std::move(callback), "flags", {AgentField(), TokenField(), UserField(), {"zavvo", header.Url}});
}

// A play counts for signed-out players too; their request leaves out the token and user fields
// instead of sending them empty.
HttpRequestPtr LogPlay(Callback callback, const ApiDataZavvoHeader& header) {
    if (!UserData::I().IsUserLoggedIn())
        return Post(std::move(callback), "plays", {AgentField(), {"zavvo", header.Url}});
    return Post(std::move(callback), "plays", {AgentField(), TokenField(), UserField(), {"zavvo", header.Url}});
}

// Posts to the same path as an overwriting save, but with two fields only, so the project's name,
// texts and data are not sent. The token is added by Authorized, not as a form field.
HttpRequestPtr LogEdit(Callback callback, const ApiDataZavvoHeader& header) {
    return Authorized(Post(std::move(callback), PathOf(header.Url),
                           {{"last_used_on", Client}, {"build_version", ApiConsts::ApiBuildVersion()}}),
                      Token());
}

// Goes to the link-making service and not to the API, hence Build instead of Post, and no token is
// included. The player's address takes the bare id: "/zavvos/ID" becomes "?id=ID". The link's
// details are one JSON text in the field "data".
HttpRequestPtr CreateDeepLink(Callback callback, const ApiDataZavvoHeader& header) {
    const Json data = {{"project", header.Url},
                       {"$desktop_url", ApiConsts::WebGLUrl() + "?id=" + Href(ReplaceAll(header.Url, "/zavvos/", ""))},
                       {"$og_image_url", header.ImageUrl}};
    return Build(std::move(callback), HttpMethod::Post, ApiConsts::DeepLinkUrl(),
                 {{"key", ApiConsts::DeepLinkKey()},
                  {"sdk", "api"},
                  {"feature", "sharing"},
                  {"channel", Url::Escape(Device::Current().operatingSystem)},
                  {"data", WriteJson(data)}});
}

// The sort order matters as much as the limit, which would otherwise cut off the best scores.
HttpRequestPtr GetTopLeaderboardScores(Callback callback, const ApiDataZavvoHeader& header, int limit) {
    return Get(std::move(callback), "scores?zavvo.href={}&_sort={}&_limit={}", Href(header.Url), BestFirst(header),
               limit);
}

HttpRequestPtr GetUserLeaderboardScores(Callback callback, const ApiDataZavvoHeader& header, Text userHref, int limit) {
    return Get(std::move(callback), "scores?zavvo.href={}&user.href={}&_sort={}&_limit={}", Href(header.Url),
               Href(userHref), BestFirst(header), limit);
}

// The fraction is dropped, not rounded: 12.9 is sent as 12.
HttpRequestPtr SendLeaderboardScore(Callback callback, float value, Text userHref, const ApiDataZavvoHeader& header) {
    return Post(
        std::move(callback), "scores",
        {{"value", std::to_string(TruncateToInt(value))}, {"user", userHref}, {"zavvo", header.Url}, TokenField()});
}

HttpRequestPtr ResetLeaderboard(Callback callback, const ApiDataZavvoHeader& header) {
    return Post(std::move(callback), "meta/clear_leaderboard", {{"zavvo", header.Url}, TokenField()});
}

// Takes a bare id and adds "/assets/" itself. PercentEncode keeps no extra characters here, so a
// slash or comma within the id is escaped too.
HttpRequestPtr ZavvoAsset(Callback callback, Text id) {
    return Get(std::move(callback), "assets?url$in=/assets/{}&_user_agent={}", PercentEncode(id), Agent());
}

HttpRequestPtr ZavvoAssets(Callback callback, const std::vector<std::string>& ids, int amount) {
    std::string hrefs;
    // Each id is escaped before its comma is added, so a comma inside an id cannot split it in
    // two.
    for (const std::string& id : ids)
        hrefs += fmt::format("/assets/{},", PercentEncode(id));
    return Get(std::move(callback), "assets?url$in={}&_user_agent={}&_limit={}", hrefs, Agent(), amount);
}

// The type of the second argument picks the overload: a text holds the hrefs of owners, separated
// by commas, while a vector holds the ids of assets.
HttpRequestPtr ZavvoAssets(Callback callback, Text userHrefs, int amount, int skip) {
    return Get(std::move(callback), "assets?user.href$in={}&_limit={}&_skip={}&_user_agent={}", Hrefs(userHrefs),
               amount, skip, Agent());
}

HttpRequestPtr AssignAsset(Callback callback, Text fileUrl, const std::optional<std::string>& thumbnailUrl, Text name,
                           Text assetType) {
    return Post(std::move(callback), "assets", AssetFields(fileUrl, thumbnailUrl, name, assetType));
}

// Sends the full set of fields that AssignAsset sends, so the caller has to pass the values that
// stay the same as well.
HttpRequestPtr EditAsset(Callback callback, Text id, Text fileUrl, const std::optional<std::string>& thumbnailUrl,
                         Text name, Text assetType) {
    return Post(std::move(callback), "assets/" + PercentEncode(id),
                AssetFields(fileUrl, thumbnailUrl, name, assetType));
}

// The asset is made inactive by an ordinary edit, not removed with a DELETE request.
HttpRequestPtr DeleteAsset(Callback callback, Text id) {
    return Post(std::move(callback), "assets/" + PercentEncode(id),
                {{"state", "inactive"}, AgentField(), TokenField(), UserField()});
}

HttpRequestPtr GetUploadPolicy(Callback callback, Text extension) {
    HttpRequestPtr request = Authorized(
        Get(std::move(callback), "signed_policies?ext={}&count=1&_user_agent={}", PercentEncode(extension), Agent()),
        Token());
    // Undoes what Build sets; the other requests made here keep caching disabled.
    request->disableCache = false;
    return request;
}

// The header must be present, or `value()` throws. Its bitmap is sent as it is and labelled PNG,
// so it has to hold an encoded PNG image already.
HttpRequestPtr UploadScreenshot(Callback callback, const ApiDataZavvo& project, const ApiPolicyData& policy) {
    return Upload(std::move(callback), project.header.value().Bitmap, policy, "image/png");
}

HttpRequestPtr UploadAsset(Callback callback, std::string bytes, const ApiPolicyData& policy, Text contentType) {
    HttpRequestPtr request = Upload(std::move(callback), std::move(bytes), policy, contentType);
    request->timeout = UploadTimeout;
    return request;
}

// Carries no token, so a 401 for a wrong password reaches the callback without a call to
// TokenRefused.
HttpRequestPtr UserLogin(Callback callback, Text userName, Text password) {
    return Post(std::move(callback), "meta/login", {{"handle", userName}, {"password", password}, AgentField()});
}

// Lies under SignupUrl, which can be set apart from the API's root, hence Build instead of Post.
// Both acceptances are sent as "true" in every case, so the caller has to obtain them from the
// user beforehand.
HttpRequestPtr UserSignup(Callback callback, Text userName, Text email, Text password) {
    return Build(std::move(callback), HttpMethod::Post, ApiConsts::SignupUrl() + "tools/sign-up",
                 {{"handle", userName},
                  {"password", password},
                  {"email", email},
                  {"accepted_tos", "true"},
                  {"accepted_privacy", "true"},
                  {"_client", Client}});
}

HttpRequestPtr GoogleSignup(Callback callback, Text token) {
    return SocialSignup(std::move(callback), token, "google");
}

HttpRequestPtr FacebookSignup(Callback callback, Text token) {
    return SocialSignup(std::move(callback), token, "facebook");
}

HttpRequestPtr AppleSignup(Callback callback, Text token) {
    return SocialSignup(std::move(callback), token, "apple");
}

HttpRequestPtr AppleSignup1(Callback callback, Text token) {
    return AppleSignupByForm(std::move(callback), {"token", token});
}

// Differs from AppleSignup1 in `isFile`, which marks the token as a file of the form instead of a
// text value.
HttpRequestPtr AppleSignup2(Callback callback, Text token) {
    return AppleSignupByForm(std::move(callback), {.name = "token", .value = token, .isFile = true});
}

// The token may be another than the signed-in user's. In that case a 401 is left to the callback,
// because Build's wrapper looks only for the token that UserData had.
HttpRequestPtr UserTestAuthentication(Callback callback, Text token) {
    return Authorized(Get(std::move(callback), "meta/test_authentication"), token);
}

// The `true` puts the token into the address whatever is known of the server so far, which is how
// a server that ignores the header can be recognised.
HttpRequestPtr UserTestAuthenticationOfAnOlderServer(Callback callback, Text token) {
    return Authorized(Get(std::move(callback), "meta/test_authentication"), token, true);
}

// The token is a parameter, so a sign-out can still be sent after UserData has forgotten the user.
HttpRequestPtr UserLogout(Callback callback, Text token) {
    return Authorized(Post(std::move(callback), "meta/logout"), token);
}

HttpRequestPtr ZavvoUser(Callback callback, Text userHref) {
    return Get(std::move(callback), "users?url$in={}", Href(userHref));
}

// The handle is sent in lower case: "Ann" becomes "ann".
HttpRequestPtr ChangeHandle(Callback callback, Text userName) {
    return Post(std::move(callback), PathOf(UserData::I().UserHref()), {{"handle", ToLower(userName)}, TokenField()});
}

// The one request here that uses the DELETE method. It has no form, so the token comes from
// Authorized.
HttpRequestPtr DeleteAccount(Callback callback) {
    return Authorized(
        Build(std::move(callback), HttpMethod::Delete, ApiConsts::ApiUrl() + Href(UserData::I().UserHref())), Token());
}

// Works for signed-out users too, since Authorized adds nothing for an empty token.
HttpRequestPtr GetVersion(Callback callback) {
    return Authorized(Get(std::move(callback), "client_version?client={}", Client), Token());
}

std::string ByteArrayToString(std::string_view bytes) {
    std::string text;
    // As unsigned char, a byte is formatted as 0 to 255; a signed 0xff would count as -1. The
    // leading zero keeps two digits for each byte, so 0x0a gives "0a".
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace zavvo::ApiRequest
