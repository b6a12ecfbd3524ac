/*
 * Reads, replaces and deletes whole files, and checks names before they become paths. `Write`
 * fills a temporary file beside the target and renames it over the target. `RemoveLeftovers`
 * relies on the name of such a file to tell whether its writer still runs. Changes report failure
 * through `FileError`, while the queries return false or nothing.
 */
#include "platform/files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ranges>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <fmt/format.h>

namespace zavvo::Files {
namespace {

namespace fs = std::filesystem;

// An unfinished file is named by this, the writing process's id, a dash and a number.
constexpr std::string_view PartialPrefix = ".partial-";

// Leaves room for an extension within the 255 bytes of common file systems.
constexpr std::size_t MaxNameBytes = 240;

// Bytes from 0x80 up pass, so names may hold UTF-8 text.
bool IsSafeCharacter(unsigned char c) {
    return c >= ' ' && c != 0x7F && c != '/' && c != '\\';
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A write may take only part of the bytes, and the rest goes in the next round. An
        // interrupted one returns -1, which counts as zero bytes taken.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Makes a rename last through a power cut, where the file system can.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

[[noreturn]] void Fail(std::string_view verb, const fs::path& file, std::error_code error) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, file.string(), error.message()));
}

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    // A folder or a pipe is turned away here, before opening it could block or give a meaningless
    // size.
    if (!Exists(file))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the size, or -1 if opening failed.
    const std::streamoff size = stream.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!stream.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes, Access access) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("write", file, error);

    // Tells apart the temporary files of threads that write at the same time.
    static std::atomic<unsigned> serial;
    fs::path temporary;
    int descriptor = -1;
    // Made in the target's own folder, because a rename is one step only within a file system.
    // O_EXCL refuses a name that is taken, perhaps by a dead process with the same id, and the
    // next number is tried. The mode is set at creation, so an owner-only secret is never readable
    // by others, even briefly.
    do {
        temporary = folder / fmt::format("{}{}-{}", PartialPrefix, getpid(), serial++);
        descriptor =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666);
    } while (descriptor < 0 && errno == EEXIST);
    if (descriptor < 0)
        Fail("write", file, {errno, std::generic_category()});

    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on an empty file. The error is taken before `close`, which may change errno.
    if (!WriteAll(descriptor, bytes) || fsync(descriptor) != 0)
        error.assign(errno, std::generic_category());
    close(descriptor);
    if (!error)
        fs::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        Fail("write", file, error);
    }
    SyncFolder(folder);
}

void RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(PartialPrefix))
            continue;
        // The number ends at the dash: ".partial-4711-3" gives 4711. Zero and negative ids would
        // address process groups, so they are passed over.
        const pid_t writer = static_cast<pid_t>(std::atoi(name.c_str() + PartialPrefix.size()));
        // Signal 0 only asks whether the process exists. Any error but ESRCH, such as a lack of
        // permission, means that it may still be writing.
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

void Delete(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error)
        Fail("delete", file, error);
}

std::optional<DateTime> LastWritten(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(file, error);
    if (error)
        return std::nullopt;
    using namespace std::chrono;
    return DateTime{duration_cast<microseconds>(file_clock::to_sys(time).time_since_epoch())};
}

bool IsSafeName(std::string_view name) {
    // Ruling out a leading dot excludes "." and "..", and also the temporary files of `Write`.
    return !name.empty() && name.size() <= MaxNameBytes && name.front() != '.' &&
           std::ranges::all_of(name, IsSafeCharacter);
}

std::string ToSafeName(std::string_view text) {
    // Short enough for callers to add a number and an extension, and never cut inside a UTF-8 character.
    std::size_t length = std::min(text.size(), MaxNameBytes / 2);
    // Steps back while the first byte cut off continues a character: if byte 120 is the second
    // half of a two-byte letter, the cut moves to 119.
    while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80)
        --length;
    std::string name(text.substr(0, length));
    std::ranges::replace_if(name, std::not_fn(IsSafeCharacter), '_');
    // After the replacement only an empty name or a leading dot can still fail: "" becomes "_" and
    // ".rc" becomes "_.rc".
    return IsSafeName(name) ? name : "_" + name;
}

std::optional<fs::path> Inside(const fs::path& folder, std::string_view relative) {
    std::optional<fs::path> path;
    for (const auto part : std::views::split(relative, '/')) {
        const std::string_view name(part.begin(), part.end());
        // Doubled, leading and trailing slashes add nothing, so "a//b/" means "a/b". A text of
        // slashes alone leaves `path` unset.
        if (name.empty())
            continue;
        if (!IsSafeName(name))
            return std::nullopt;
        path = path.value_or(folder) / name;
    }
    return path;
}

} // namespace zavvo::Files
