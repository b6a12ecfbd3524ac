#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zavvo::server {

/// The account that owns the starter library and the sample games. Nobody can sign in as it.
inline constexpr std::string_view LibraryAccountHref = "/users/zavvolibrary";

/// What `LocalServer::Start` throws when "server.db" is there but is not a database, or is damaged. The file is left as
/// it was.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Accounts, projects, assets, storage, stickers and help pages, all at one address, served from threads of its own.
class LocalServer {
public:
    struct Options {
        /// Holds "server.db" and, optionally, "providers.json" (see SocialProviders). Made when missing.
        std::filesystem::path dataFolder;
        /// Holds the starter library and the sample games (see Seeder). May be empty or missing.
        std::filesystem::path shareFolder;
        std::string host = "127.0.0.1";
        /// 0 picks a free one.
        int port = 0;
        /// Takes one line for each problem; standard error when empty. Called from any thread, as is `clock`.
        std::function<void(std::string_view)> log;
        std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };
        /// A sign-in token that is not used for this long stops working, and its user has to sign in again.
        std::chrono::seconds tokenLifetime = std::chrono::days(90);
        /// The accounts that one address may make at once, before each further one has to wait longer.
        int signUpsPerAddress = 40;
    };

    explicit LocalServer(Options options);
    ~LocalServer();

    /// Returns once requests are answered. Throws std::runtime_error if the data folder or the address cannot be used,
    /// and `DamagedDatabase` if the database cannot be read as one.
    /// A server that is started again keeps the port it had.
    void Start();
    /// Finishes the requests that are being answered and closes every connection.
    void Stop();

    int Port() const { return options.port; }
    /// "http://HOST:PORT/". The storage bucket is at "zavvo/" under it.
    std::string BaseUrl() const;

private:
    struct Running;

    Options options;
    std::unique_ptr<Running> running;
};

} // namespace zavvo::server
