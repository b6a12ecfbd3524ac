#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zavvo {

/// Keeps members in the order they were written, which saved games rely on.
using Json = nlohmann::ordered_json;

/// Reads text from anywhere. Nothing for text that is not JSON, or nests deeper than `maxDepth`.
std::optional<Json> ParseJson(std::string_view text, int maxDepth = 100);

/// Unlike `Json::dump`, replaces bytes that are not UTF-8 instead of throwing. A negative indent gives one line.
std::string WriteJson(const Json& value, int indent = -1);

// These getters never fail: a member that is missing or of no usable kind reads as null, empty or the fallback.

const Json& JsonMember(const Json& object, std::string_view key);
const Json& JsonArray(const Json& object, std::string_view key);
/// Numbers and booleans read as they are written.
std::string JsonText(const Json& object, std::string_view key, std::string_view fallback = {});
/// Also reads a number in quotes.
double JsonNumber(const Json& object, std::string_view key, double fallback = 0);
/// Truncates toward zero and saturates.
int JsonInt(const Json& object, std::string_view key, int fallback = 0);
bool JsonBool(const Json& object, std::string_view key, bool fallback = false);

} // namespace zavvo
