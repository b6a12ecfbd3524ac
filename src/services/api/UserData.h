#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"
#include "platform/net/HttpRequest.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "runtime/scene/SceneNames.h"
#include "services/api/records/ApiDataUser.h"

namespace zavvo {

/// Who is signed in, and which project is open. It outlives scene changes.
class UserData final : public EngineSystem, public Object {
public:
    static UserData& I() { return Engine::Get<UserData>(); }

    /// Never log or show it.
    const std::string& UserToken() const { return userToken; }
    /// Takes the token of a sign-in and checks it with the server.
    void SetUserToken(std::string token);

    /// Empty when nobody is signed in.
    const std::string& UserHref() const { return userHref; }
    bool IsUserLoggedIn() const { return !userHref.empty(); }
    /// What the server says of the session: the account's handle as its profile has it, its e-mail address, and the
    /// name of the server's database, which a new database changes. Empty while nobody is signed in or the profile is
    /// on its way, and from a server that does not say.
    struct Session {
        std::string handle;
        std::string email;
        std::string database;
    };
    const Session& CheckedSession() const { return session; }

    /// Checks the stored token with the server. Only a refusal signs out, and in memory only, so the next run tries
    /// again; a check that fails otherwise leaves the session as it was.
    void Load();
    /// Stores the token and the last user name.
    void Save() const;
    /// Downloads the profile again, if someone is signed in, or checks a token that could not be checked before.
    void ReloadUser();
    /// Signs out on this device.
    void ResetUser();
    /// Asks the server to end the token, so that no copy of it works any more, and signs out at once, whether the
    /// server answers or not.
    void SignOut();
    /// The server has answered a request that carried `token` with 401: if it is still the one in use, the user is
    /// signed out in memory, and the screens ask for the password again.
    void TokenRefused(const std::string& token);
    /// Forgets the profile and the user's settings, but keeps the token and the href for the deletion request.
    void DeleteUser();
    /// `DeleteUser`, then asks the server to delete the account. Once that is confirmed the user is signed out, before
    /// `callback` runs.
    void DeleteAccount(HttpRequest::Callback callback);

    /// Fetches the profile's picture and then its banner, through `loadUserIcon`.
    void LoadUserImages(std::function<void()> done = {});

    /// Whether someone is signed in. Raised once for each check, profile download and sign-out, when all is settled.
    Event<bool> OnUserAuthenticationStatusChanged;
    /// Raised by `DeleteUser`, and at sign-out before the status: time to drop what belongs to the user, such as
    /// the asset catalogue.
    Event<> OnUserCleared;

    /// Loads a picture into the asset registry and then calls `done`, whatever came of it.
    std::function<void(const std::string& url, std::function<void()> done)> loadUserIcon =
        [](const std::string&, std::function<void()> done) { done(); };

    ApiDataUser CurrentUser;
    /// Offered by the log-in panel.
    std::string LastUserName;
    /// Handed from the feeds to the player and the editor.
    std::optional<ApiDataZavvo> CurrentZavvo;
    /// The feed that the player and the editor return to.
    std::string LastFeedSceneName = SceneNames::Community;
    /// An account has just been made; the workshop feed clears this.
    bool SignUpFlag = false;

private:
    using ReplyReader = void (UserData::*)(std::string_view reply);

    void CheckSession();
    /// After a refusal that did not name the server's revision, which a server of the version before gives to a token
    /// in the header.
    void CheckSessionOfAnOlderServer();
    void DownloadProfile();
    HttpRequest::Callback OnReply(ReplyReader read);
    void ReadSession(std::string_view reply);
    void ReadSessionOfAnOlderServer(std::string_view reply);
    void ReadProfile(std::string_view reply);
    void SignOutInMemory();

    std::string userToken;
    std::string userHref;
    Session session;
};

} // namespace zavvo
