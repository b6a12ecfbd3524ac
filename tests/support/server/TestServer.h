#pragma once

#include "platform/net/HttpRequest.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"
#include "support/server/FaultyNetwork.h"

#include <cstdint>
#include <memory>

namespace zavvo {

/// The real local server with fresh data and the shipped library. While it exists every root of `ApiConsts` leads to it
/// through `network`. Link zavvo_test_server.
class TestServer {
public:
    static constexpr const char* Password = "p&ss w0rd+%";

    TestServer();
    /// A server whose every run from `seed` is the same: its clock stands still at a fixed time, its random numbers
    /// (the addresses of projects, tokens, keys) are drawn from the seed, the network serves one request at a time, and
    /// the HTTP client sends one at a time, in the order in which they were sent. A client that acts in a fixed order
    /// then makes the same exchanges in every run.
    explicit TestServer(std::uint64_t seed);
    ~TestServer();

    /// Sends a request, in place of running its callback, and waits. The status is 0 when there was no response.
    static HttpResponse Fetch(const HttpRequestPtr& request);
    /// Waits until no request is under way. It steps no frames, and cannot end while an answer is delayed.
    static void Settle();

    /// Makes an account and returns its token. These need an engine.
    static std::string SignUp(const std::string& handle);
    /// Makes an account and signs `UserData` in with it.
    static void SignIn(const std::string& handle = "ada");
    /// Puts a file into storage and returns its address.
    static std::string Upload(std::string bytes, const std::string& extension);
    /// Uploads a file, makes it an asset of the signed-in user, and returns the asset's id.
    static std::string AddAsset(std::string bytes, const std::string& extension, const std::string& assetType,
                                const std::string& name = "Mine");
    /// Makes these projects all that the tab of that name holds. The server may be running.
    void PlaceIn(const std::string& tab, const std::vector<std::string>& projectUrls);
    /// Makes every token look as if it had not been used for `days` days. The server may be running.
    void AgeTokens(int days);

private:
    struct Replay;

    explicit TestServer(std::shared_ptr<Replay> replay);

    std::shared_ptr<Replay> replay;
    TemporaryFolder folder;

public:
    /// To `Stop` and `Start`.
    server::LocalServer process;
    FaultyNetwork network;
};

} // namespace zavvo
