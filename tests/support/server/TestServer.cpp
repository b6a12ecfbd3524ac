/*
 * Starts the real server on a temporary folder, puts the faulty network before it and points the
 * client's addresses at that network. The static helpers send requests through the client and pump
 * the application until the answer is there, while the ageing of tokens and the placing of
 * projects write to the server's database file directly. Given a seed, it also fixes the clock,
 * libsodium's random numbers and the order of requests. Members are built in the order replay,
 * folder, process, network and destroyed in reverse, so the seeded numbers are in place before the
 * server starts and until it is gone.
 */
#include "support/server/TestServer.h"

#include "platform/Application.h"
#include "platform/files/Paths.h"
#include "platform/net/HttpClient.h"
#include "server/store/Database.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiPolicyData.h"

#include <mutex>
#include <random>

#include <gtest/gtest.h>
#include <sodium.h>

namespace zavvo {
namespace {

// Starts the server within the initializer list, since the network needs the port when it is
// constructed.
int Start(server::LocalServer& process) {
    process.Start();
    return process.Port();
}

/// The random numbers of the whole process, for libsodium, which draws the server's.
std::mutex randomMutex;
std::mt19937_64 randomBits;

void RandomBytes(void* buffer, std::size_t size) {
    const std::lock_guard lock(randomMutex);
    auto* bytes = static_cast<unsigned char*>(buffer);
    // Each byte uses up one draw and keeps its lowest 8 bits, so a word takes four draws. The lock
    // keeps the bytes of one request together.
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = static_cast<unsigned char>(randomBits());
}

std::uint32_t RandomWord() {
    std::uint32_t word = 0;
    RandomBytes(&word, sizeof word);
    return word;
}

// libsodium accepts null for `stir`, `uniform` and `close`; it then derives uniform numbers from
// `random`.
randombytes_implementation seededRandom = {
    .implementation_name = [] { return "seeded"; },
    .random = RandomWord,
    .stir = nullptr,
    .uniform = nullptr,
    .buf = RandomBytes,
    .close = nullptr,
};

} // namespace

struct TestServer::Replay {
    explicit Replay(std::uint64_t seed) {
        // Its first call draws numbers of its own.
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium cannot start");
        const std::lock_guard lock(randomMutex);
        randomBits.seed(seed);
        // Comes after the seeding, so that the first number libsodium draws from here is the first
        // of the seed.
        randombytes_set_implementation(&seededRandom);
    }
    ~Replay() { randombytes_set_implementation(&randombytes_sysrandom_implementation); }

    /// 2027-01-15, a time of no account. The versions of a project still count its saves.
    static constexpr std::chrono::seconds Time{1800000000};
};

// The null replay stands for an ordinary run: the shared constructor and the destructor test it
// before they touch the clock or the limit.
TestServer::TestServer() : TestServer(std::shared_ptr<Replay>()) {}

TestServer::TestServer(std::uint64_t seed) : TestServer(std::make_shared<Replay>(seed)) {
    network.OneAtATime();
    // Requests sent at once would reach the network in the order of their connections' timing. They go one at a time,
    // each drawn from the seed among the oldest that wait, as many as the client's connections to a host, so that a
    // request may overtake those sent before it as on a real network, and a seed repeats its order.
    HttpClient::LimitRequestsAtOnce(1, [order = std::make_shared<std::mt19937_64>(seed)](std::size_t waiting) {
        constexpr std::size_t Connections = 6;
        // An index among the waiting requests: 0 to 2 when three wait, 0 to 5 when twenty do. At
        // least one must be waiting, or the upper bound would wrap round. The generator is shared
        // so that copies of the function continue one sequence.
        return std::uniform_int_distribution<std::size_t>(0, std::min(waiting, Connections) - 1)(*order);
    });
}

TestServer::TestServer(std::shared_ptr<Replay> given)
    : replay(std::move(given)), process([this] {
          server::LocalServer::Options options{.dataFolder = folder.Path(), .shareFolder = Paths::Share()};
          if (replay)
              options.clock = [] { return std::chrono::system_clock::time_point(Replay::Time); };
          return options;
      }()),
      network(Start(process)) {
    ApiConsts::UseServer(network.BaseUrl());
}

TestServer::~TestServer() {
    // Runs while the network and the server still exist, as members are destroyed after this body.
    HttpClient::Reset();
    if (replay)
        HttpClient::LimitRequestsAtOnce(0);
    ApiConsts::UseServer("");
}

HttpResponse TestServer::Fetch(const HttpRequestPtr& request) {
    // Shared with the callback, which may still run after the wait has given up and this function
    // has returned. The optional tells "not yet called" from "called without a response".
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    request->callback = [answer](HttpRequest&, const HttpResponse* response) {
        *answer = response ? *response : HttpResponse();
    };
    HttpClient::Send(request);
    EXPECT_TRUE(Application::PumpUntil([&] { return answer->has_value(); }));
    return answer->value_or(HttpResponse());
}

void TestServer::Settle() {
    EXPECT_TRUE(Application::PumpUntil([] { return !HttpClient::IsBusy(); }));
}

std::string TestServer::SignUp(const std::string& handle) {
    const HttpResponse response = Fetch(ApiRequest::UserSignup({}, handle, handle + "+zavvo@example.org", Password));
    EXPECT_TRUE(response.IsSuccess()) << response.body;
    return JsonText(JsonMember(ParseJson(response.body).value(), "access_token"), "token");
}

void TestServer::SignIn(const std::string& handle) {
    UserData& user = UserData::I();
    user.SetUserToken(SignUp(handle));
    // Ends on success or when the token has been cleared, so that a refused sign-in fails at the
    // check below without waiting out the time.
    Application::PumpUntil([&] { return user.CurrentUser.handle == handle || user.UserToken().empty(); });
    EXPECT_TRUE(user.IsUserLoggedIn());
}

std::string TestServer::Upload(std::string bytes, const std::string& extension) {
    // The upload needs a policy first; its key names the file in storage and ends the returned
    // address.
    const auto policy = ApiPolicyData::CreateFirst(Fetch(ApiRequest::GetUploadPolicy({}, extension)).body).value();
    EXPECT_TRUE(Fetch(ApiRequest::UploadAsset({}, std::move(bytes), policy, "application/octet-stream")).IsSuccess());
    return ApiConsts::AwsUrl() + policy.key;
}

std::string TestServer::AddAsset(std::string bytes, const std::string& extension, const std::string& assetType,
                                 const std::string& name) {
    const std::string url = Upload(std::move(bytes), extension);
    // A PNG serves as its own thumbnail; other files get none.
    const auto thumbnail = extension == "png" ? std::optional(url) : std::nullopt;
    const HttpResponse response = Fetch(ApiRequest::AssignAsset({}, url, thumbnail, name, assetType));
    EXPECT_TRUE(response.IsSuccess()) << response.body;
    return JsonText(ParseJson(response.body).value(), "_id");
}

void TestServer::AgeTokens(int days) {
    server::Database(folder / "server.db").Write([&](server::Connection& db) {
        // Moves the last use back in seconds, so 30 days take off 2,592,000. The product is
        // computed in 64 bits.
        db.Run("UPDATE tokens SET used_at = used_at - ?", int64_t{days} * 24 * 3600);
    });
}

void TestServer::PlaceIn(const std::string& tab, const std::vector<std::string>& projectUrls) {
    server::Database database(folder / "server.db");
    database.Write([&](server::Connection& db) {
        const auto url = db.Find("SELECT url FROM tabs WHERE name = ?", tab);
        // Leaves the lambda when no tab has this name, before anything is deleted. An empty list
        // of projects empties the tab.
        ASSERT_TRUE(url) << tab;
        db.Run("DELETE FROM placements WHERE tab = ?", *url);
        for (const std::string& project : projectUrls)
            db.Run("INSERT INTO placements (project, tab) VALUES (?, ?)", project, *url);
    });
}

} // namespace zavvo
