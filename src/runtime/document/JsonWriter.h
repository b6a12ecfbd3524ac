#pragma once

#include "platform/Json.h"

#include <string>
#include <string_view>

namespace zavvo {

/// Writes compact JSON text straight into a string. Every edit writes the whole project for undo, and building a tree
/// first would take ten times as long.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    /// `key` needs no escaping.
    JsonWriter& Key(std::string_view key);

    JsonWriter& Text(std::string_view value);
    /// The shortest form that reads back as the same float; 0 for one that is not finite.
    JsonWriter& Number(float value);
    JsonWriter& Number(int value) { return Verbatim(std::to_string(value)); }
    JsonWriter& Bool(bool value) { return Verbatim(value ? "true" : "false"); }
    JsonWriter& Null() { return Verbatim("null"); }
    JsonWriter& Tree(const Json& value) { return Verbatim(WriteJson(value)); }

    std::string Take() { return std::move(text); }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Verbatim(std::string_view value);
    void Separate();

    std::string text;
    bool afterValue = false;
};

} // namespace zavvo
