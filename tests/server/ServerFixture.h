/*
 * Starts a LocalServer on a temporary folder and connects an HTTP client to it, so a test has a
 * live server from its first line. The server reads its time from `now` and appends its log to
 * `logged` through lambdas, so a test moves the clock by assigning `now`. A line still in `logged`
 * at the end fails the test; one that provokes a log line must remove it.
 */
#pragma once

#include "TestClient.h"
#include "server/LocalServer.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <fstream>
#include <mutex>

#include <gmock/gmock.h>

namespace zavvo::server {

/// A running server with empty folders and a clock that stands still, and a client of it.
class ServerFixture : public testing::Test, public TestClient {
protected:
    ServerFixture() { Restart(); }
    ~ServerFixture() override {
        // Destroyed before the check, so that lines logged during shutdown count too.
        server.reset();
        EXPECT_THAT(logged, testing::IsEmpty());
    }

    /// On a new port.
    void Restart() {
        // `emplace` destroys a previous server before it builds the next, which then finds the
        // same folders with their files.
        server.emplace(LocalServer::Options{.dataFolder = folder / "data",
                                            .shareFolder = folder / "share",
                                            .log =
                                                [this](std::string_view line) {
                                                    const std::lock_guard lock(logging);
                                                    logged.emplace_back(line);
                                                },
                                            .clock = [this] { return std::chrono::system_clock::from_time_t(now); },
                                            .tokenLifetime = tokenLifetime});
        server->Start();
        Connect(server->Port());
    }

    void WriteFile(const std::filesystem::path& name, const std::string& content) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << content;
    }

    TemporaryFolder folder;
    /// 2030-01-01T00:00:00Z
    std::atomic<time_t> now = 1'893'456'000;
    /// For the next Restart.
    std::chrono::seconds tokenLifetime = std::chrono::days(90);
    std::mutex logging;
    std::vector<std::string> logged;
    std::optional<LocalServer> server;
};

// Braces around pairs that begin with a string would make a Json object; the vector makes it an
// array for any values.
inline Json List(std::initializer_list<Json> values) {
    return std::vector<Json>(values);
}

// `fileUrl` goes into the JSON text unescaped, so it must hold no quote or backslash.
inline Form AssetForm(const std::string& name, const std::string& type, const std::string& fileUrl) {
    return {{"name", name}, {"asset_type", type}, {"payload", R"({"texture_url":")" + fileUrl + R"("})"}};
}

} // namespace zavvo::server
