/*
 * Talks to a running server over HTTP and checks how accounts are made, signed in to, limited and
 * deleted. The tests share the fixture's clock `now`, which they move by hand, so waits of seconds
 * or months take no time, and the data folder, which outlives Restart and can be altered between
 * Stop and Restart to stand for an older database. The second fixture adds an HTTP server of its
 * own in place of the sign-in providers and points the tested server to it through a settings
 * file.
 */
#include "ServerFixture.h"
#include "server/Crypto.h"
#include "server/Text.h"
#include "server/store/Database.h"

#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>

#include <openssl/core_names.h>
#include <openssl/rsa.h>

namespace zavvo::server {
namespace {

using testing::Not;
using ServerAccounts = ServerFixture;

TEST_F(ServerAccounts, HandlesAreUniqueWhateverTheirCase) {
    const Account ada = SignUp("ada");
    SignUp("bob");
    // "BOB" clashes with "bob", and the last one is "a b" once decoded. Signing up and renaming
    // have to refuse the same handles, so both are tried with each.
    for (const std::string handle : {"BOB", "zavvo", "xy", "a%20b"}) {
        EXPECT_EQ(Get("/tools/sign-up?password=secret1&email=a%40b.org&handle=" + handle).status, 400) << handle;
        EXPECT_EQ(Post(ada.href + "?handle=" + handle, {{"_access_token", ada.token}}).status, 400) << handle;
    }
    const std::string game = Save(ada, "Game");
    for (const std::string handle : {"ada", "ada.l"})
        EXPECT_EQ(Post(ada.href, {{"handle", handle}, {"_access_token", ada.token}}).status, 200);
    // The project was saved before the renaming and shows the new handle, so the name comes from
    // the account and not from a copy in the project.
    EXPECT_EQ(Project(game)["user"]["text"], "ada.l");
    EXPECT_EQ(Post("/meta/login", {{"handle", "ada.l"}, {"password", Password}}).status, 200);
}

TEST_F(ServerAccounts, RepeatedWrongPasswordsHaveToWait) {
    SignUp("ada");
    SignUp("bob");
    const auto signIn = [&](const char* handle, const char* password) {
        return Post("/meta/login", {{"handle", handle}, {"password", password}}).status;
    };
    // How long the child has to wait, in whole seconds, for the screens to show.
    const auto wait = [&] {
        // Signs in with the right password: during the wait even that is refused, so nothing can
        // be learned by trying.
        const Answer refused = Post("/meta/login", {{"handle", "ada"}, {"password", Password}});
        EXPECT_EQ(refused.status, 429);
        return refused.Parsed().value("retry_after", Json()).get<int>();
    };
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(signIn("ada", "guess"), 401);
    // Five wrong guesses are answered, and then a wait of 5 seconds begins.
    EXPECT_EQ(wait(), 5);
    now += 2;
    // 5 - 2 = 3: the refused attempt in between has not started the wait afresh.
    EXPECT_EQ(wait(), 3);
    // The wait belongs to the account: another one can be used from the same computer.
    EXPECT_EQ(signIn("bob", Password), 200);

    now += 3;
    // The 5 seconds are over, so the guess is looked at again, but one more failure now costs 10
    // seconds: after 5 of them, 5 are left.
    EXPECT_EQ(signIn("ada", "guess"), 401);
    now += 5;
    EXPECT_EQ(wait(), 5);
    now += 5;
    EXPECT_EQ(signIn("ada", Password), 200);
    EXPECT_EQ(signIn("ada", "typo"), 401);
}

TEST_F(ServerAccounts, ATokenThatIsNotUsedForLongStopsWorking) {
    constexpr time_t Day = 24 * 3600;
    const Account ada = SignUp("ada");
    // Calling this is itself a use of the token, so a successful check also moves the end of its
    // lifetime.
    const auto works = [&](const Account& account) {
        return Get("/meta/test_authentication?_access_token=" + account.token).status == 200;
    };
    // Each check at start-up and each change counts as a use, and gives the token its 90 days again.
    now += 89 * Day;
    EXPECT_TRUE(works(ada));
    now += 89 * Day;
    // 178 days after the sign-up, so this works only because the check at day 89 renewed the
    // token. Saving renews it in turn.
    Save(ada, "Kept busy");
    // One second before the end, counted from the saving. The next step goes the full 90 days from
    // the check below, and there the token has ended.
    now += 90 * Day - 1;
    EXPECT_TRUE(works(ada));

    now += 90 * Day;
    EXPECT_FALSE(works(ada));
    EXPECT_EQ(Post("/zavvos", ada.SaveForm("Too late")).status, 401);
    const Answer again = Post("/meta/login", {{"handle", "ada"}, {"password", Password}});
    ASSERT_EQ(again.status, 200);
    // Signing in gives a new token, and the account is the same as before.
    EXPECT_TRUE(works({ada.href, again.Parsed()["access_token"]["token"]}));

    // A server may keep them for a shorter time.
    tokenLifetime = std::chrono::days(1);
    // The server is started again for the shorter lifetime to apply.
    Restart();
    const Account bob = SignUp("bob");
    now += Day - 1;
    EXPECT_TRUE(works(bob));
    now += Day;
    EXPECT_FALSE(works(bob));
}

TEST_F(ServerAccounts, TokensFromBeforeTheyCouldRunOutKeepWorking) {
    // Until the upgrade, a token was never used: it is counted from the first start of the newer server.
    now = std::time(nullptr);
    const Account ada = SignUp("ada");
    // The file is changed directly below, so the server must have let go of it.
    server->Stop();
    Database(folder / "data/server.db").Write([](Connection& db) {
        // Brings back the table as it was without the column, together with the version number
        // that makes the next start upgrade it.
        db.exec("ALTER TABLE tokens DROP COLUMN used_at; PRAGMA user_version = 2");
    });
    Restart();
    EXPECT_EQ(Get("/meta/test_authentication?_access_token=" + ada.token).status, 200);
    // One day more than the 90 that the token was given at the restart.
    now += 91 * 24 * 3600;
    EXPECT_EQ(Get("/meta/test_authentication?_access_token=" + ada.token).status, 401);
}

// A proxy in front of the server logs the addresses of requests, and their queries with them.
TEST_F(ServerAccounts, PasswordsAndTokensTravelOutsideTheAddress) {
    const Account ada = SignUp("ada");
    const httplib::Headers bearer = Bearer(ada.token);
    EXPECT_EQ(Get("/meta/test_authentication", bearer).Parsed()["user_href"], ada.href);
    EXPECT_EQ(Get("/meta/test_authentication", Bearer("forged")).status, 401);
    const std::string game = Save(ada, "Game");
    EXPECT_EQ(Post(game, {{"last_used_on", "android"}}, bearer).status, 200);
    EXPECT_EQ(
        Post(game,
             {{"name", "Renamed"}, {"app_data", "{}"}, {"_zavvo_app_data_signature", Crypto::Md5("{}" + ada.token)}},
             bearer)
            .status,
        200);
    EXPECT_EQ(Project(game)["name"], "Renamed");

    // Older clients send both in the query.
    const Answer older = Get("/tools/sign-up?handle=bob&password=s3cret%26word&email=bob%40example.org");
    ASSERT_EQ(older.status, 200) << older.body;
    const std::string token = older.Parsed()["access_token"]["token"];
    // Succeeds only if the "%26" in the query above was decoded to "&" before the password was
    // stored.
    EXPECT_EQ(Post("/meta/login", {{"handle", "bob"}, {"password", Password}}).status, 200);
    const std::string bob = Get("/meta/test_authentication?_access_token=" + token).Parsed()["user_href"];
    EXPECT_EQ(Delete(bob + "?_access_token=" + token).status, 200);

    EXPECT_EQ(Delete(ada.href, bearer).status, 200);
    // Deleting the account ends its tokens with it.
    EXPECT_EQ(Get("/meta/test_authentication", bearer).status, 401);
}

// A school may update its server before its computers. What the version before sent is answered as then, but for an
// upload's policy, which now needs a sign-in that it never sent: the refusal says why, and so does the log.
TEST_F(ServerAccounts, TheRequestsOfTheVersionBeforeAreAnsweredOrRefusedWithAReasonThatIsLogged) {
    const std::string agent = "&_user_agent=Zavvo%2f002.005.034+(API-Client%2fNot+Set)";
    const Answer signedUp = Get("/tools/sign-up?handle=bob&password=s3cret%26word&email=bob%40example.org"
                                "&accepted_tos=true&accepted_privacy=true&_client=android");
    ASSERT_EQ(signedUp.status, 200) << signedUp.body;
    const Account bob{signedUp.Parsed()["user_href"], signedUp.Parsed()["access_token"]["token"]};
    const std::string token = "_access_token=" + bob.token;
    const std::string game = Save(bob, "Game");

    // The requests are sent while this array is filled, in the order of its rows. The account must
    // therefore be deleted last, as its token is used by the rows before.
    const struct {
        const char* what;
        Answer answer;
        int status;
    } asked[] = {
        {"sign in", Post("/meta/login", {{"handle", "bob"}, {"password", Password}}), 200},
        {"check the sign-in", Get("/meta/test_authentication?" + token), 200},
        {"list one's games", Get("/zavvos?user.href=" + bob.href + agent + "&" + token), 200},
        {"note an edit", Post(game + "?" + token, {{"last_used_on", "android"}, {"build_version", "211"}}), 200},
        {"ask for the newest version", Get("/client_version?client=android&" + token), 200},
        {"like", Post("/likes", bob.Signs({{"zavvo", game}})), 201},
        {"ask for an upload's policy", Get("/signed_policies?ext=png&count=1" + agent), 401},
        {"delete the account", Delete(bob.href + "?" + token), 200},
    };
    for (const auto& [what, answer, status] : asked)
        EXPECT_EQ(answer.status, status) << what << ": " << answer.body;
    // Row 6, counted from 0, is the upload's policy.
    EXPECT_THAT(asked[6].answer.Error(), testing::HasSubstr("update Zavvo"));

    // The server writes to the log from its own threads, so the list is read under its lock.
    // Exactly one line is expected: the requests that were answered leave none.
    const std::lock_guard lock(logging);
    EXPECT_THAT(std::exchange(logged, {}),
                testing::ElementsAre(R"(GET "/signed_policies" from 127.0.0.1 refused: )" + asked[6].answer.Error()));
}

// A device keeps its copies of a user's projects against the database that they were saved in.
TEST_F(ServerAccounts, ASessionNamesItsEmailAndADatabaseThatOnlyANewDatabaseChanges) {
    struct Session {
        std::string user, email, database;
    };
    const auto session = [&](const Account& account) {
        const Answer answer = Get("/meta/test_authentication", Bearer(account.token));
        EXPECT_EQ(answer.status, 200) << answer.body;
        const Json reply = answer.Parsed();
        // A field that is absent becomes empty here, and the checks below then report it instead
        // of an exception.
        return Session{reply.value("user_href", ""), reply.value("email", ""), reply.value("database", "")};
    };
    const Account ada = SignUp("ada");
    const Session first = session(ada);
    EXPECT_EQ(first.user, ada.href);
    EXPECT_EQ(first.email, "ada@example.org");
    EXPECT_GE(first.database.size(), 16u);
    // The name is that of the database, so all its accounts get the same one.
    EXPECT_EQ(session(SignUp("bob")).database, first.database);
    Restart();
    EXPECT_EQ(session(ada).database, first.database);

    // A database of before is given one when it is next opened, and keeps that.
    server->Stop();
    Database(folder / "data/server.db").Write([](Connection& db) {
        // Without this row the database looks like one from before it had a name.
        db.exec("DELETE FROM settings WHERE name = 'identity'");
    });
    Restart();
    const std::string upgraded = session(ada).database;
    EXPECT_NE(upgraded, first.database);
    Restart();
    EXPECT_EQ(session(ada).database, upgraded);

    server->Stop();
    // The two other files are SQLite's write-ahead log and its index. They belong to the old
    // database and must not be found beside a new one.
    for (const char* part : {"", "-wal", "-shm"})
        std::filesystem::remove(folder / "data" / (std::string("server.db") + part));
    Restart();
    const Session renewed = session(SignUp("ada"));
    // The handle is the same as in the old database, but the address of the account must not be,
    // or a device would take the two for one user.
    EXPECT_NE(renewed.user, ada.href);
    EXPECT_FALSE(renewed.database.empty());
    EXPECT_NE(renewed.database, first.database);
    EXPECT_NE(renewed.database, upgraded);
}

/// The status of a sign-up that comes from `source`, another address of this computer.
int SignUpFrom(const char* source, int port, const std::string& handle) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, 0, {}};
    inet_pton(AF_INET, source, &address.sin_addr);
    // The port is 0, which lets the system choose a free one.
    EXPECT_EQ(bind(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The variable now holds the destination. Port and address go in network byte order, hence the
    // conversions.
    address = {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string form = "handle=" + handle + "&password=secret1&email=a%40b.org";
    const std::string request = fmt::format("POST /tools/sign-up HTTP/1.1\r\nHost: school\r\nConnection: close\r\n"
                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            form.size(), form);
    // With MSG_NOSIGNAL a connection that the server has closed gives an error and does not end
    // the process with SIGPIPE.
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    char reply[12] = {};
    // The status line begins "HTTP/1.1 200": 9 characters up to the code and 3 for the code
    // itself, 12 in all. MSG_WAITALL waits for all of them, and a shorter reply makes the result
    // 0.
    const bool answered = recv(connection, reply, sizeof reply, MSG_WAITALL) == sizeof reply;
    close(connection);
    return answered ? std::stoi(std::string(reply + 9, 3)) : 0;
}

TEST_F(ServerAccounts, OneComputerMakesAClassOfAccountsAtOnceAndThenHasToWait) {
    const auto signUp = [&](const std::string& handle) {
        return Post("/tools/sign-up", {{"handle", handle}, {"password", Password}, {"email", "a@b.org"}}).status;
    };
    // Forty accounts in a row without any time passing; the forty-first has to wait.
    for (int pupil = 1; pupil <= 40; ++pupil)
        ASSERT_EQ(signUp(fmt::format("pupil{}", pupil)), 200) << pupil;
    EXPECT_EQ(signUp("extra"), 429);
    // The limit counts by address, so a neighbour can still sign up, and signing in from the first
    // computer is not held up either.
    EXPECT_EQ(SignUpFrom("127.0.0.2", server->Port(), "neighbour"), 200);
    EXPECT_EQ(Post("/meta/login", {{"handle", "pupil1"}, {"password", Password}}).status, 200);

    // The first wait is 5 seconds. The account made after it starts one of 10: at 9 seconds it is
    // still refused, and at 10 it is let through.
    now += 5;
    EXPECT_EQ(signUp("extra"), 200);
    now += 9;
    EXPECT_EQ(signUp("more"), 429);
    now += 1;
    EXPECT_EQ(signUp("more"), 200);
}

TEST_F(ServerAccounts, SecretsAreNeitherShownNorStored) {
    const Account ada = SignUp("ada");
    Save(ada, "Game");
    for (const char* list : {"/users", "/zavvos"})
        EXPECT_THAT(Get(list).body, Not(testing::ContainsRegex("example.org|argon2|Kitchen")));

    // SQLite moves its write-ahead log into the main file when the last connection closes, so the
    // file read next is complete.
    server->Stop();
    const std::string stored = ReadWholeFile(folder / "data/server.db");
    // Finding the hash shows that the account really is in this file. Otherwise the two searches
    // after it could succeed on a file without any data.
    EXPECT_NE(stored.find("$argon2id$"), stored.npos);
    EXPECT_EQ(stored.find(Password), stored.npos);
    EXPECT_EQ(stored.find(ada.token), stored.npos);
    using enum std::filesystem::perms;
    // Compared for equality, so a right for the group or for others would fail it as well.
    EXPECT_EQ(std::filesystem::status(folder / "data/server.db").permissions(), owner_read | owner_write);
}

/// Stands in for all three providers. Their opaque tokens are "CLIENT.SUBJECT" here.
class ServerSocialSignIn : public ServerFixture {
protected:
    ServerSocialSignIn() {
        Answers("/tokeninfo", "id_token", [](const auto& client, const auto& subject) {
            return Json{{"aud", client}, {"sub", subject}, {"email", subject + "@example.org"}};
        });
        Answers("/app", "access_token", [](const auto& client, const auto&) { return Json{{"id", client}}; });
        Answers("/me", "access_token", [](const auto&, const auto& subject) { return Json{{"id", subject}}; });
        provider.Get("/auth/keys", [this](const httplib::Request&, httplib::Response& response) {
            response.body = Json{{"keys", List({{{"n", Modulus()}, {"e", "AQAB"}}})}}.dump();
        });
        // The port is chosen by the system here, so the address can be written to the settings
        // only afterwards, and the tested server reads them at the restart.
        url = "http://127.0.0.1:" + std::to_string(provider.bind_to_any_port("127.0.0.1"));
        listening = std::jthread([this] { provider.listen_after_bind(); });
        // Waits until the other thread is listening, since the requests of a test would otherwise
        // come too early.
        while (!provider.is_running())
            std::this_thread::yield();

        const auto settings = [](const std::string& at) { return Json{{"url", at}, {"client_ids", List({"ours"})}}; };
        WriteFile("data/providers.json",
                  Json{{"google", settings(url + "/tokeninfo")}, {"facebook", settings(url)}, {"apple", settings(url)}}
                      .dump());
        Restart();
    }
    // Makes listen_after_bind return. The thread is joined when the members are destroyed, and
    // without this the join would not end.
    ~ServerSocialSignIn() override { provider.stop(); }

    void Answers(const char* path, const char* field, Json (*claims)(const std::string&, const std::string&)) {
        // The handler runs long after this function has returned, so it takes copies. A
        // captureless lambda converts to the function pointer that it keeps.
        provider.Get(path, [=](const httplib::Request& request, httplib::Response& response) {
            const auto pieces = Split(request.get_param_value(field), '.');
            // "ours.kim" splits into the client "ours" and the subject "kim", while "invented" has
            // one piece and is refused with 400.
            response.status = pieces.size() == 2 ? 200 : 400;
            response.body = pieces.size() == 2 ? claims(pieces[0], pieces[1]).dump() : "{}";
        });
    }

    std::string Modulus() const {
        BIGNUM* n = nullptr;
        // With `n` null, OpenSSL allocates the number, which then has to be freed below.
        EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &n);
        std::string bytes(BN_num_bytes(n), '\0');
        BN_bn2bin(n, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(n);
        return Crypto::ToBase64(bytes);
    }

    std::string AppleToken(const Json& changes = Json::object()) const {
        Json claims{{"iss", url}, {"aud", "ours"}, {"sub", "kim"}, {"exp", now + 600}};
        // The changes are made before signing, so a token with another audience or time still has
        // a genuine signature and can be refused for that claim alone.
        claims.update(changes);
        const std::string text = Crypto::ToBase64(R"({"alg":"RS256"})") + "." + Crypto::ToBase64(claims.dump());
        std::string signature(EVP_PKEY_get_size(key.get()), '\0');
        // Goes in as the size of the buffer and comes back as the length of the signature.
        size_t length = signature.size();
        EVP_MD_CTX* signer = EVP_MD_CTX_new();
        EVP_DigestSignInit(signer, nullptr, EVP_sha256(), nullptr, key.get());
        EVP_DigestSign(signer, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size());
        EVP_MD_CTX_free(signer);
        return text + "." + Crypto::ToBase64(signature);
    }

    Answer SignIn(const std::string& name, const std::string& token) {
        return Post("/meta/login/oauth?token=" + token + "&client=android&provider=" + name);
    }

    const std::shared_ptr<EVP_PKEY> key{EVP_RSA_gen(1024), EVP_PKEY_free};
    httplib::Server provider;
    std::string url;
    // Declared after `provider`, so it is destroyed and joined first, while the server that it
    // runs still exists.
    std::jthread listening;
};

TEST_F(ServerSocialSignIn, AConfirmedTokenAlwaysLeadsToItsOwnAccount) {
    const std::pair<std::string, std::string> tokens[] = {
        {"google", "ours.kim"}, {"facebook", "ours.kim"}, {"apple", AppleToken()}};
    std::set<std::string> accounts;
    for (const auto& [name, token] : tokens) {
        const Json first = SignIn(name, token).Parsed();
        ASSERT_TRUE(first.contains("access_token")) << name << first;
        EXPECT_EQ(SignIn(name, token).Parsed()["user_href"], first["user_href"]);
        accounts.insert(first["user_href"]);
    }
    // All three tokens name "kim", yet there are three accounts: a subject counts only together
    // with its provider.
    EXPECT_EQ(accounts.size(), 3u);

    SignUp("ada");
    // The provider gives the address that "ada" signed up with. The sign-in is refused and is not
    // joined to her account.
    EXPECT_EQ(SignIn("google", "ours.ada").Error(), "Email is already exist");
}

TEST_F(ServerSocialSignIn, AnUnconfirmedTokenMakesNoAccount) {
    const auto genuine = Split(AppleToken(), '.');
    // Claims for "ada" between the header and the signature of the token for "kim", so the
    // signature no longer fits what it covers.
    const std::string forged = genuine[0] + "." + Split(AppleToken({{"sub", "ada"}}), '.')[1] + "." + genuine[2];
    const std::pair<std::string, std::string> tokens[] = {
        {"google", "invented"},
        {"google", "theirs.kim"},
        {"facebook", "invented"},
        {"facebook", "theirs.kim"},
        {"apple", forged},
        {"apple", AppleToken({{"aud", "theirs"}})},
        {"apple", AppleToken({{"iss", "elsewhere"}})},
        {"apple", AppleToken({{"exp", now - 1}})},
    };
    for (const auto& [name, token] : tokens)
        EXPECT_EQ(SignIn(name, token).status, 401) << name << " " << token;

    std::filesystem::remove(folder / "data/providers.json");
    Restart();
    // Without settings the provider is not offered at all, which is answered with 403 and not with
    // the 401 of a refused token.
    EXPECT_EQ(SignIn("google", "ours.kim").status, 403);
    // Just the library's own account is left, so none of the refused attempts has made one on the
    // way.
    EXPECT_EQ(Each("/url", "/users"), List({LibraryAccountHref}));
}

} // namespace
} // namespace zavvo::server
