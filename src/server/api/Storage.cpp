/*
 * Takes in uploaded files, serves them and tracks whether a record uses them. IssuePolicy gives a
 * signed-in client a fresh key with a signed policy, Upload accepts a file only with such a
 * policy, and Adopt takes the file off the waiting list once a record names it. Until then it is
 * listed in unadopted_files, and an upload more than a day later may delete it. Signing and
 * checking share one policy key, which is kept in the database. Download looks through the shipped
 * files first and the uploads after that.
 */
#include "server/api/Storage.h"

#include "server/Crypto.h"
#include "server/Text.h"
#include "server/api/Access.h"
#include "server/seed/ShippedContent.h"
#include "server/store/Database.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zavvo::server {
namespace {

using Json = nlohmann::json;

/// A client allows an upload 100 minutes.
constexpr int64_t PolicySeconds = 2 * 60 * 60;
/// How long an upload waits for a project or an asset to name it. A client names it as soon as the upload is done.
constexpr int64_t UnadoptedSeconds = 24 * 60 * 60;

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8\xff");
}

bool IsGif(std::string_view bytes) {
    return bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a");
}

bool IsWav(std::string_view bytes) {
    // RIFF is followed by four bytes of size, and WAVE starts at byte 8. The length test comes
    // first because substr throws when its start lies past the end.
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
}

bool IsOgg(std::string_view bytes) {
    return bytes.starts_with("OggS");
}

/// A tag first, or the sync bits of a frame.
bool IsMp3(std::string_view bytes) {
    return bytes.starts_with("ID3") || (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xff &&
                                        (static_cast<uint8_t>(bytes[1]) & 0xe0) == 0xe0);
}

/// The documents of games, which are text.
bool IsAnything(std::string_view) {
    return true;
}

struct FileKind {
    std::string_view extension;
    const char* contentType;
    size_t largest;
    /// Whether the bytes begin as a file of this kind does, so that nothing else is served as one.
    bool (*holds)(std::string_view bytes);
};

constexpr FileKind FileKinds[] = {
    {"png", "image/png", 20'000'000, IsPng},
    {"jpg", "image/jpeg", 20'000'000, IsJpeg},
    {"gif", "image/gif", 20'000'000, IsGif},
    {"wav", "audio/wav", 10'000'000, IsWav},
    {"ogg", "audio/ogg", 10'000'000, IsOgg},
    {"mp3", "audio/mpeg", 10'000'000, IsMp3},
    {"txt", "text/plain; charset=utf-8", 20'000'000, IsAnything},
};

const FileKind& KindWithExtension(const std::string& extension) {
    // The table is in lower case, so "PNG" finds the png row, and IssuePolicy puts the table's
    // spelling into the key.
    const auto kind = std::ranges::find(FileKinds, LowerCase(extension), &FileKind::extension);
    if (kind == std::end(FileKinds))
        throw Refusal(400, "files of that kind are not stored here");
    return *kind;
}

const FileKind& KindOfFile(const std::string& name) {
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0: the whole name is then looked
    // up as the extension.
    return KindWithExtension(name.substr(name.rfind('.') + 1));
}

std::optional<std::string> FindUpload(Connection& db, const std::string& address) {
    return db.Find("SELECT content FROM files WHERE address = ?", address);
}

} // namespace

Storage::Storage(Database& database, const ShippedContent& shipped) : database(database), shipped(shipped) {
    policyKey = database.Write([](Connection& db) {
        // Ignored when a key is stored already, so the SELECT returns the old one and policies
        // issued before a restart still verify.
        db.Run("INSERT OR IGNORE INTO settings (name, value) VALUES ('policy_key', ?)", Crypto::RandomText(43));
        return *db.Find("SELECT value FROM settings WHERE name = 'policy_key'");
    });
}

Reply Storage::IssuePolicy(const Request& request) const {
    // Versions before this server's asked for a policy without a sign-in, which they cannot be made to send.
    if (request.Token().empty())
        throw OlderClient(401, "prohibited: an upload needs a sign-in, which a Zavvo older than this server does not "
                               "send: update Zavvo on that computer");
    // Called for its check alone: the user is not written into the policy.
    database.Read([&](Connection& db) { Caller(db, request); });
    const FileKind& kind = KindWithExtension(request.Required("ext"));
    const std::string key = fmt::format("{}.{}", Crypto::RandomText(24), kind.extension);
    // The signature is made over the base64 text, the same string that Upload gets back, so the
    // order of the JSON fields does not matter. A request at time 1000 gets a policy that expires
    // at 8200.
    const std::string policy = Crypto::ToBase64(Json{{"key", key}, {"expires", request.time + PolicySeconds}}.dump());
    const Json permit{{"key", key}, {"policy", policy}, {"signature", Crypto::Sign(policyKey, policy)}};
    return {Json{{"objects", Json::array({permit})}}.dump()};
}

Reply Storage::Upload(const Request& request) {
    const std::string key = request.Required("key");
    const std::string policy = request.Required("policy");
    // Checked before the policy is decoded, so that the text parsed below is one that this server
    // signed itself; value() relies on that.
    if (!Crypto::Equal(request.Required("signature"), Crypto::Sign(policyKey, policy)))
        throw Refusal::Prohibited("the policy does not match its signature");
    const Json terms = Json::parse(Crypto::FromBase64(policy).value());
    if (terms.at("key") != key)
        throw Refusal::Prohibited("the policy is for another key");
    if (terms.at("expires") < request.time)
        throw Refusal::Prohibited("the policy has expired");

    const std::string* content = request.Find("file");
    if (!content || content->empty())
        throw Refusal::Missing("file");
    const FileKind& kind = KindOfFile(key);
    if (content->size() > kind.largest)
        throw Refusal(413, "the file is too large");
    if (!kind.holds(*content))
        throw Refusal(415, fmt::format("the file is not of the kind that its name says: {}", kind.contentType));

    const std::string address = std::string(Root) + key;
    database.Write([&](Connection& db) {
        // Cleaning up rides along with an upload: a file that has waited since time 0 is deleted
        // by an upload at 86401 or later.
        db.Run("DELETE FROM files WHERE address IN (SELECT address FROM unadopted_files WHERE uploaded_at < ?)",
               request.time - UnadoptedSeconds);
        auto insert = db.Query("INSERT OR IGNORE INTO files (address, content) VALUES (?, ?)", address);
        // The statement refers to the request's own bytes and not to a copy, so content has to
        // outlive it. The cast to int cannot overflow, as the largest limit is 20,000,000.
        insert.bindNoCopy(2, content->data(), static_cast<int>(content->size()));
        // A client that missed the reply sends the same file again.
        if (insert.exec() == 0) {
            if (FindUpload(db, address) != *content)
                throw Refusal(409, "this policy has been used");
        } else {
            db.Run("INSERT INTO unadopted_files (address, uploaded_at) VALUES (?, ?)", address, request.time);
        }
    });
    return {.status = 201};
}

Reply Storage::Download(const Request& request) const {
    // The request path serves only as a key in the map or the table; the path read from disk comes
    // from the map.
    const auto file = shipped.files.find(request.path);
    auto content = file != shipped.files.end()
                       ? ReadWholeFile(file->second)
                       : database.Read([&](Connection& db) { return FindUpload(db, request.path); });
    if (!content)
        throw Refusal(404, "there is no such file");
    return {std::move(*content), 200, KindOfFile(request.path).contentType};
}

// Returns what a record should store: an empty address or one outside Root unchanged, and for a
// file under Root the path alone, which stays right when the host or port changes.
std::string Storage::Adopt(Connection& db, const std::string& url, const std::string& user) {
    if (url.empty())
        return url;
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw Refusal(400, "a file must have a web address");
    // Any origin will do: a device may have noted the address while the server had another port.
    const std::string path = url.substr(std::min(url.find('/', url.find("//") + 2), url.size()));
    if (!path.starts_with(Root))
        return url;
    // Selecting from files means that an address without a stored file gets no owner row.
    db.Run("INSERT OR IGNORE INTO file_owners (address, user) SELECT address, ? FROM files WHERE address = ?", user,
           path);
    // From here on, the cleaning up in Upload no longer picks this file.
    db.Run("DELETE FROM unadopted_files WHERE address = ?", path);
    return path;
}

} // namespace zavvo::server
