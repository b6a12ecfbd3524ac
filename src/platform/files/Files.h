#pragma once

#include "platform/DateTime.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zavvo {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whole files. Here as everywhere in the platform layer, bytes travel in a `std::string`.
namespace Files {

/// Nothing when there is no regular file that can be read.
std::optional<std::string> Read(const std::filesystem::path& file);

enum class Access { Everyone, OwnerOnly };

/// Replaces the file in one step, so that a crash leaves the old content or the new. Makes the folders on the way.
/// Throws FileError.
void Write(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

/// Removes, in `folder` and below, the unfinished files of writes whose process has died.
void RemoveLeftovers(const std::filesystem::path& folder);

bool Exists(const std::filesystem::path& file);
/// A file that is not there counts as deleted. Throws FileError.
void Delete(const std::filesystem::path& file);
std::optional<DateTime> LastWritten(const std::filesystem::path& file);

/// Whether `name` can only mean a visible entry directly inside a folder. Every name from a document, a server or a
/// text field passes this check before it becomes part of a path.
bool IsSafeName(std::string_view name);
/// A safe name that still resembles `text`.
std::string ToSafeName(std::string_view text);
/// `folder` followed by the slash-separated names of `relative`; nothing unless there is one and all are safe.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);

} // namespace Files
} // namespace zavvo
