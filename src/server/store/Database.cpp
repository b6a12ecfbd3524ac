#include "server/store/Database.h"

#include "server/LocalServer.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <sqlite3.h>

namespace zavvo::server {
namespace {

constexpr size_t MostReaders = 32;
constexpr int BusyTimeoutMs = 10'000;
constexpr int PageCacheKiB = 256;
constexpr int SchemaVersion = 3;

// A record is known by its href, such as "/users/ID". `serial` is the order of creation, which times in whole seconds
// cannot give. Addresses in the bucket are kept without their origin: "/zavvo/KEY". `stamp` is the Seeder's. This is
// the first version; `Upgrades` has the changes since.
constexpr const char* Schema = R"sql(
CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE users (
    serial INTEGER PRIMARY KEY,
    url TEXT NOT NULL UNIQUE,
    handle TEXT NOT NULL UNIQUE,
    description TEXT NOT NULL DEFAULT '',
    email TEXT,
    password_hash TEXT,
    provider TEXT,
    provider_subject TEXT,
    created_at INTEGER NOT NULL,
    UNIQUE (provider, provider_subject));

CREATE TABLE tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL REFERENCES users (url) ON DELETE CASCADE);

CREATE TABLE projects (
    serial INTEGER PRIMARY KEY,
    url TEXT NOT NULL UNIQUE,
    user TEXT NOT NULL REFERENCES users (url) ON DELETE CASCADE,
    name TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    instructions TEXT NOT NULL DEFAULT '',
    image_url TEXT NOT NULL DEFAULT '',
    client_version TEXT NOT NULL DEFAULT '',
    leaderboard_type TEXT,
    leaderboard_sorting TEXT,
    leaderboard_prefix TEXT,
    remix_source TEXT,
    like_count INTEGER NOT NULL DEFAULT 0,
    play_count INTEGER NOT NULL DEFAULT 0,
    remix_count INTEGER NOT NULL DEFAULT 0,
    weight INTEGER NOT NULL DEFAULT 0,
    archived INTEGER NOT NULL DEFAULT 0,
    last_used_on TEXT,
    build_version TEXT,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    stamp TEXT);
-- Holds all that a user's list is filtered and sorted by, so that only the rows of the page itself are read.
CREATE INDEX projects_by_user ON projects (user, serial, archived, client_version, play_count, weight, name);

-- Apart from the headers, so that a list or a new like does not touch the large texts.
CREATE TABLE documents (project TEXT PRIMARY KEY REFERENCES projects (url) ON DELETE CASCADE, text TEXT NOT NULL);

CREATE TABLE likes (
    serial INTEGER PRIMARY KEY,
    user TEXT NOT NULL REFERENCES users (url) ON DELETE CASCADE,
    project TEXT NOT NULL REFERENCES projects (url) ON DELETE CASCADE,
    UNIQUE (user, project));
CREATE INDEX likes_by_project ON likes (project);
CREATE TRIGGER like_given AFTER INSERT ON likes
    BEGIN UPDATE projects SET like_count = like_count + 1 WHERE url = new.project; END;
CREATE TRIGGER like_gone AFTER DELETE ON likes
    BEGIN UPDATE projects SET like_count = like_count - 1 WHERE url = old.project; END;

CREATE TABLE flags (
    project TEXT NOT NULL REFERENCES projects (url) ON DELETE CASCADE,
    user TEXT NOT NULL REFERENCES users (url) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (project, user));

CREATE TABLE scores (
    serial INTEGER PRIMARY KEY,
    user TEXT NOT NULL REFERENCES users (url) ON DELETE CASCADE,
    project TEXT NOT NULL REFERENCES projects (url) ON DELETE CASCADE,
    value INTEGER NOT NULL);
CREATE INDEX scores_by_project ON scores (project, value);

CREATE TABLE tabs (
    serial INTEGER PRIMARY KEY,
    url TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    environment TEXT NOT NULL,
    weight INTEGER NOT NULL);

CREATE TABLE placements (
    serial INTEGER PRIMARY KEY,
    project TEXT NOT NULL REFERENCES projects (url) ON DELETE CASCADE,
    tab TEXT NOT NULL REFERENCES tabs (url),
    UNIQUE (project, tab));

CREATE TABLE assets (
    serial INTEGER PRIMARY KEY,
    url TEXT NOT NULL UNIQUE,
    user TEXT NOT NULL REFERENCES users (url) ON DELETE CASCADE,
    name TEXT NOT NULL DEFAULT '',
    asset_type TEXT NOT NULL DEFAULT '',
    categories TEXT NOT NULL DEFAULT '[]',
    file_url TEXT NOT NULL DEFAULT '',
    image_url TEXT,
    active INTEGER NOT NULL DEFAULT 1,
    position INTEGER,
    updated_at INTEGER NOT NULL,
    stamp TEXT);
CREATE INDEX assets_by_user ON assets (user);

CREATE TABLE files (address TEXT PRIMARY KEY, content BLOB NOT NULL);

-- An upload is anonymous until a project or an asset names it. From then on it goes when that account goes.
CREATE TABLE file_owners (
    address TEXT PRIMARY KEY REFERENCES files (address),
    user TEXT NOT NULL REFERENCES users (url) ON DELETE CASCADE);
CREATE TRIGGER file_owner_gone AFTER DELETE ON file_owners BEGIN DELETE FROM files WHERE address = old.address; END;

CREATE TABLE client_versions (serial INTEGER PRIMARY KEY, client TEXT NOT NULL UNIQUE, version INTEGER NOT NULL);
)sql";

/// What makes a database of each version a database of the next. A new one is made in the first version and upgraded.
constexpr const char* Upgrades[SchemaVersion - 1] = {
    // The uploads that nothing names yet, which go a day after they came; for those of before, the day begins now.
    R"sql(
CREATE TABLE unadopted_files (
    address TEXT PRIMARY KEY REFERENCES files (address) ON DELETE CASCADE,
    uploaded_at INTEGER NOT NULL);
INSERT INTO unadopted_files SELECT address, unixepoch() FROM files WHERE address NOT IN (SELECT address FROM file_owners);
)sql",
    // `used_at` is the last time that a token was shown: one unused for long stops working. Tokens of before count as
    // used now.
    R"sql(
ALTER TABLE tokens ADD COLUMN used_at INTEGER NOT NULL DEFAULT 0;
UPDATE tokens SET used_at = unixepoch();
)sql",
};

std::unique_ptr<Connection> Open(const std::filesystem::path& file, int mode) {
    // Counting its memory makes SQLite take one lock, shared by all connections, for every allocation.
    [[maybe_unused]] static const int Configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    auto connection = std::make_unique<Connection>(file.string(), mode | SQLITE_OPEN_NOMUTEX, BusyTimeoutMs);
    // Each connection keeps the pages that it read, up to 2 MB by default, and the program's own server runs in the
    // program: over an afternoon of games its few connections held 8 MB. The file's pages stay in the system's cache.
    connection->exec(fmt::format("PRAGMA cache_size = -{}", PageCacheKiB));
    return connection;
}

} // namespace

Database::Database(std::filesystem::path path) : file(std::move(path)) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // It holds e-mail addresses and the policy key. SQLite gives its journal the permissions of this file.
    if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); made >= 0)
        close(made);

    try {
        writer = Open(file, SQLITE_OPEN_READWRITE);
        writer->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        Write([](Connection& db) {
            const int version = db.execAndGet("PRAGMA user_version").getInt();
            if (version > SchemaVersion)
                throw std::runtime_error("it was written by a newer version of Zavvo");
            if (version == 0)
                db.exec(Schema);
            for (int upgraded = std::max(version, 1); upgraded < SchemaVersion; ++upgraded)
                db.exec(Upgrades[upgraded - 1]);
            db.exec(fmt::format("PRAGMA user_version = {}", SchemaVersion));
        });
    } catch (const SQLite::Exception& error) {
        const std::string what = fmt::format("cannot use {}: {}", file.string(), error.what());
        if (const int code = error.getErrorCode() & 0xff; code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            throw DamagedDatabase(what);
        throw std::runtime_error(what);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), error.what()));
    }
}

std::unique_ptr<Connection, Database::ReturnToPool> Database::BorrowReader() {
    std::unique_lock lock(pool);
    if (idleReaders.empty() && readers.size() < MostReaders) {
        readers.push_back(Open(file, SQLITE_OPEN_READONLY));
        idleReaders.push_back(readers.back().get());
    }
    readerReturned.wait(lock, [this] { return !idleReaders.empty(); });
    Connection* reader = idleReaders.back();
    idleReaders.pop_back();
    return {reader, {this}};
}

void Database::ReturnToPool::operator()(Connection* reader) const {
    const std::lock_guard lock(database->pool);
    database->idleReaders.push_back(reader);
    database->readerReturned.notify_one();
}

} // namespace zavvo::server
