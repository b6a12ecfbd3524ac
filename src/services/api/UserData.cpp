#include "services/api/UserData.h"

#include "platform/files/Credentials.h"
#include "platform/files/Settings.h"
#include "platform/net/HttpClient.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/RequestQueue.h"

namespace zavvo {
namespace {

constexpr const char* TokenKey = "userToken";
constexpr const char* LastUserNameKey = "lastUserName";

/// Older versions kept the token among the settings.
void MovePlainToken() {
    if (const std::string plain = Settings::GetString(TokenKey); !plain.empty())
        Credentials::Write(TokenKey, plain);
    Settings::Delete(TokenKey);
}

} // namespace

void UserData::SetUserToken(std::string token) {
    userToken = std::move(token);
    CheckSession();
}

void UserData::Load() {
    MovePlainToken();
    LastUserName = Settings::GetString(LastUserNameKey);
    Credentials::Read(TokenKey, [self = Handle<UserData>(this), before = userToken](std::string stored) {
        // A sign-in or sign-out while the keyring was answering is newer than its answer.
        if (self)
            self->SetUserToken(self->userToken == before ? std::move(stored) : self->userToken);
    });
}

void UserData::Save() const {
    Credentials::Write(TokenKey, userToken);
    Settings::SetString(LastUserNameKey, LastUserName);
}

void UserData::ReloadUser() {
    if (IsUserLoggedIn())
        DownloadProfile();
    else if (!userToken.empty())
        CheckSession();
}

void UserData::ResetUser() {
    CurrentUser.Clear();
    userToken.clear();
    userHref.clear();
    session = {};
    Settings::SetInt("Warned_upload", 0);
    // First, because a handler may call Load, which must not find the old token.
    Save();
    OnUserCleared();
    OnUserAuthenticationStatusChanged(false);
}

// A server that has no sign-out, or cannot be reached, keeps the token until it runs out, as before.
void UserData::SignOut() {
    if (!userToken.empty())
        HttpClient::Send(ApiRequest::UserLogout({}, userToken));
    ResetUser();
}

void UserData::TokenRefused(const std::string& token) {
    if (!token.empty() && token == userToken)
        SignOutInMemory();
}

void UserData::DeleteUser() {
    CurrentUser.Clear();
    LastUserName.clear();
    OnUserCleared();
    Settings::DeleteAll();
}

void UserData::DeleteAccount(HttpRequest::Callback callback) {
    DeleteUser();
    const auto complete = [this, callback = std::move(callback)](HttpRequest& request, const HttpResponse* response) {
        if (response && response->IsSuccess())
            ResetUser();
        if (callback)
            callback(request, response);
    };
    RequestQueue::I().AddRequest(ApiRequest::DeleteAccount(complete), false);
    RequestQueue::I().Send();
}

void UserData::LoadUserImages(std::function<void()> done) {
    loadUserIcon(CurrentUser.imageUrl, [this, done = std::move(done)] {
        loadUserIcon(
            CurrentUser.bannerUrl, done ? done : [] {});
    });
}

void UserData::CheckSession() {
    HttpClient::Send(ApiRequest::UserTestAuthentication(OnReply(&UserData::ReadSession), userToken));
}

void UserData::CheckSessionOfAnOlderServer() {
    HttpClient::Send(
        ApiRequest::UserTestAuthenticationOfAnOlderServer(OnReply(&UserData::ReadSessionOfAnOlderServer), userToken));
}

void UserData::DownloadProfile() {
    HttpClient::Send(ApiRequest::ZavvoUser(OnReply(&UserData::ReadProfile), userHref));
}

HttpRequest::Callback UserData::OnReply(ReplyReader read) {
    return [self = Handle<UserData>(this), read, token = userToken](HttpRequest& sent, const HttpResponse* response) {
        // A server of the version before that has been updated since.
        if (response && response->apiRevision > 0)
            ApiConsts::FoundCurrentServer();
        if (!self)
            return;
        // The answer is about a session that has since ended, and says nothing about the present one, if there is one.
        // A refusal of the token may have ended it already, on its way here.
        if (self->userToken != token)
            return self->userToken.empty() ? void() : self->CheckSession();
        const bool refused = response && (response->status == 401 || response->status == 403);
        // A server that names no revision may be of the version before, which reads no token from the header. Once it
        // is known for one, the check in the address's form has been sent, and a check sent before in the header's
        // form, answered only now, tells nothing.
        const bool headerUnread = refused && response->apiRevision == 0 && read == &UserData::ReadSession &&
                                  !token.empty() && sent.url.find("_access_token=") == std::string::npos;
        if (response && response->IsSuccess())
            std::invoke(read, *self, response->body);
        else if (headerUnread && !ApiConsts::IsOlderServer())
            self->CheckSessionOfAnOlderServer();
        else if (headerUnread)
            return;
        else if (refused)
            self->SignOutInMemory();
        else
            // A server that is down or out of reach says nothing about the session, which is tried again later.
            self->OnUserAuthenticationStatusChanged(self->IsUserLoggedIn());
    };
}

void UserData::ReadSession(std::string_view reply) {
    const std::optional<Json> checked = ParseJson(reply);
    if (!checked)
        return SignOutInMemory();
    userHref = JsonText(*checked, "user_href");
    session = {.email = JsonText(*checked, "email"), .database = JsonText(*checked, "database")};
    DownloadProfile();
}

void UserData::ReadSessionOfAnOlderServer(std::string_view reply) {
    ApiConsts::FoundOlderServer();
    ReadSession(reply);
}

void UserData::ReadProfile(std::string_view reply) {
    std::optional<ApiDataUser> profile = ApiDataUser::CreateFirst(reply);
    if (!profile)
        return SignOutInMemory();
    CurrentUser = std::move(*profile);
    // Only a profile fetched for this session names its account: one kept from before may be another's, and a rename
    // changes it.
    session.handle = CurrentUser.handle;
    LastUserName = CurrentUser.handle;
    Save();
    OnUserAuthenticationStatusChanged(IsUserLoggedIn());
}

void UserData::SignOutInMemory() {
    userToken.clear();
    userHref.clear();
    session = {};
    OnUserAuthenticationStatusChanged(false);
}

} // namespace zavvo
