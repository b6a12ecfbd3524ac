/*
 * Keeps tagged values in signed-off files: a key is resolved to a file and a tag, the file's whole
 * map is read, and a change writes the whole map back. The digest is checked before the map is
 * decoded. A missing and a damaged file look alike to `ReadValues`, so callers that must tell them
 * apart ask `Files::Exists` first.
 */
#include "platform/files/SaveFileStore.h"

#include "platform/Md5.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

// A file is the signature, the digest of the rest, and a stored map from tag to value.
constexpr std::string_view Signature = "ZVS1";
constexpr std::string_view TagMark = "?tag=";

using Values = std::map<std::string, std::string>;

struct Location {
    std::filesystem::path file;
    std::string tag;
};

// With "projects.txt?tag=a" the file is projects.txt in the data folder and the tag is "a".
std::optional<Location> Locate(std::string_view key) {
    const std::filesystem::path folder = Paths::Data();
    // The slash in the prefix keeps a sibling such as "/data/zavvo2" from matching "/data/zavvo".
    if (const std::string prefix = folder.string() + '/'; key.starts_with(prefix))
        key.remove_prefix(prefix.size());
    else if (key.starts_with('/'))
        return std::nullopt;

    const std::size_t mark = key.find(TagMark);
    const auto file = Files::Inside(folder, key.substr(0, mark));
    // The settings file lies in the same folder but has another format, so no key may reach it.
    if (!file || file == Settings::File())
        return std::nullopt;
    // A key without a mark uses the empty tag, which is an entry like the others.
    return Location{*file, mark == key.npos ? "" : std::string(key.substr(mark + TagMark.size()))};
}

/// Nothing for a missing or damaged file.
std::optional<Values> ReadValues(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file).value_or("");
    // The size is checked first, since `substr` throws when it starts past the end.
    if (bytes.size() < Signature.size() + Md5::DigestSize || !bytes.starts_with(Signature))
        return std::nullopt;
    const std::string_view content = std::string_view(bytes).substr(Signature.size() + Md5::DigestSize);
    if (bytes.substr(Signature.size(), Md5::DigestSize) != Md5::Digest(content))
        return std::nullopt;
    try {
        Values values;
        RecordReader(content).Read(values);
        return values;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WriteValues(const std::filesystem::path& file, const Values& values) {
    // A file without values is removed, so deleting the last tag leaves nothing behind.
    if (values.empty())
        return Files::Delete(file);
    RecordWriter writer;
    writer.Write(values);
    Files::Write(file, std::string(Signature) + Md5::Digest(writer.Bytes()) + writer.Bytes());
}

} // namespace

bool SaveFileStore::Exists(std::string_view key) {
    const auto location = Locate(key);
    if (!location || !Files::Exists(location->file))
        return false;
    const auto values = ReadValues(location->file);
    // An unreadable map counts as existing, whatever the tag.
    return !values || values->contains(location->tag);
}

void SaveFileStore::Delete(std::string_view key) {
    const auto location = Locate(key);
    if (!location || !Files::Exists(location->file))
        return;
    // A damaged file reads as an empty map, which makes `WriteValues` remove it.
    Values values = ReadValues(location->file).value_or(Values());
    values.erase(location->tag);
    WriteValues(location->file, values);
}

void SaveFileStore::SaveBytes(const std::string& bytes, std::string_view key) {
    const auto location = Locate(key);
    if (!location)
        throw FileError(fmt::format("Nothing may be stored under '{}'", key));
    Values values = ReadValues(location->file).value_or(Values());
    values[location->tag] = bytes;
    WriteValues(location->file, values);
}

std::string SaveFileStore::LoadBytes(std::string_view key) {
    if (const auto location = Locate(key); location && Files::Exists(location->file)) {
        auto values = ReadValues(location->file);
        if (!values)
            throw FileError(fmt::format("{} is damaged", location->file.string()));
        // Taking the entry out of the map lets its bytes be moved instead of copied.
        if (auto value = values->extract(location->tag))
            return std::move(value.mapped());
    }
    throw FileError(fmt::format("Nothing is stored under '{}'", key));
}

} // namespace zavvo
