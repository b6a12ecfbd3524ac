/*
 * Runs one device log-in at a time as a loop of POST requests. The first reply brings the codes;
 * after that a wait, a question about the status and the reading of its answer follow one another
 * until a token or a failure reaches `done`. `attempt` ties each reply to the log-in that asked
 * for it, so `Cancel` has to raise it before a new log-in posts anything.
 */
#include "screens/account/FacebookClient.h"

#include "platform/files/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Desktop.h"

#include <algorithm>

namespace zavvo {
namespace {

constexpr const char* AppIdKey = "server.FacebookAppId";
constexpr const char* ClientTokenKey = "server.FacebookClientToken";

// The values of "error_subcode" that do not end a log-in.
constexpr int StillWaiting = 1349174;
constexpr int AskedTooOften = 1349172;

constexpr float UsualInterval = 5;

} // namespace

bool FacebookClient::IsConfigured() {
    return !Settings::GetString(AppIdKey).empty() && !Settings::GetString(ClientTokenKey).empty();
}

void FacebookClient::LogInWithReadPermissions(const std::string& permissions, TextHandler onCode, TextHandler onDone) {
    Cancel();
    done = std::move(onDone);
    Post("/device/login", {"scope", permissions}, [this, onCode = std::move(onCode)](const Json& reply) {
        deviceCode = JsonText(reply, "code");
        const std::string userCode = JsonText(reply, "user_code");
        if (deviceCode.empty() || userCode.empty())
            return done("");
        // Facebook may name its own pace; a missing value gives 5 seconds, and the clamp turns 0
        // into 1 and 300 into 60.
        interval = static_cast<float>(std::clamp(JsonNumber(reply, "interval", UsualInterval), 1., 60.));
        onCode(userCode);
        Desktop::OpenUrl(JsonText(reply, "verification_uri"));
        StartTask(AskLater());
    });
}

void FacebookClient::Cancel() {
    ++attempt;
    StopAllTasks();
}

Task FacebookClient::AskLater() {
    co_await Wait::RealSeconds(interval);
    Post("/device/login_status", {"code", deviceCode}, [this](const Json& reply) { ReadStatus(reply); });
}

void FacebookClient::ReadStatus(const Json& reply) {
    const int status = JsonInt(JsonMember(reply, "error"), "error_subcode");
    // Each such answer slows the loop for good: 5 seconds become 10, then 15.
    if (status == AskedTooOften)
        interval += UsualInterval;
    if (status == StillWaiting || status == AskedTooOften)
        StartTask(AskLater());
    else
        done(JsonText(reply, "access_token"));
}

void FacebookClient::Post(const std::string& path, HttpRequest::Field field, std::function<void(const Json&)> read) {
    auto request = std::make_shared<HttpRequest>();
    request->url = Settings::GetString("server.FacebookUrl", "https://graph.facebook.com") + path;
    request->method = HttpMethod::Post;
    request->fields = {{"access_token", Settings::GetString(AppIdKey) + "|" + Settings::GetString(ClientTokenKey)},
                       std::move(field)};
    // The request can outlive both the component and the log-in, so the reply is dropped unless
    // the handle still holds and the count is unchanged.
    request->callback = [self = Handle<FacebookClient>(this), mine = attempt,
                         read = std::move(read)](HttpRequest&, const HttpResponse* response) {
        if (self && self->attempt == mine)
            read(response ? ParseJson(response->body).value_or(Json()) : Json());
    };
    HttpClient::Send(request);
}

} // namespace zavvo
