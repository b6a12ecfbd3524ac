#pragma once

#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. The views that they return point into their argument.
namespace zavvo {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);

/// Every piece between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lower-cases the Latin and Cyrillic letters of the application's languages.
std::string ToLower(std::string_view text);

} // namespace zavvo
