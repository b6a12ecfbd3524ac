/*
 * Builds JSON by appending to one string; `afterValue` says whether the next key or value needs a
 * comma first, so calls must come in document order, each key followed by one value.
 */
#include "runtime/document/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zavvo {

JsonWriter& JsonWriter::Key(std::string_view key) {
    Open('"');
    text.append(key).append("\":");
    return *this;
}

// Printable ASCII without quotes or backslashes is copied as it is; other text goes through
// `WriteJson` for its escapes. `Close` marks the string as a finished value.
JsonWriter& JsonWriter::Text(std::string_view value) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(value, isPlain))
        return Tree(value);
    Open('"');
    text += value;
    return Close('"');
}

JsonWriter& JsonWriter::Number(float value) {
    char buffer[32];
    // Adding zero turns -0, which would not read back, into 0.
    const char* end = std::to_chars(buffer, std::end(buffer), std::isfinite(value) ? value + 0.f : 0.f).ptr;
    return Verbatim({buffer, end});
}

JsonWriter& JsonWriter::Open(char bracket) {
    Separate();
    text += bracket;
    afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    text += bracket;
    afterValue = true;
    return *this;
}

JsonWriter& JsonWriter::Verbatim(std::string_view value) {
    Separate();
    text += value;
    afterValue = true;
    return *this;
}

void JsonWriter::Separate() {
    if (afterValue)
        text += ',';
}

} // namespace zavvo
