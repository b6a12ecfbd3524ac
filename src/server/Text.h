#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavvo::server {

/// Lowers ASCII letters only.
std::string LowerCase(std::string text);
/// The non-empty pieces between the separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::optional<int64_t> ParseInteger(std::string_view text);
/// True if `text` is not empty and holds only ASCII letters, digits and characters of `others`.
bool IsAlphanumeric(std::string_view text, std::string_view others = "");
bool IsUtf8(std::string_view text);

/// Throws std::runtime_error if the file cannot be read.
std::string ReadWholeFile(const std::string& path);

} // namespace zavvo::server
