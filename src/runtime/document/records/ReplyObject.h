#pragma once

#include "platform/Json.h"

#include <vector>

namespace zavvo {

/// Reads the members of one object of a server's reply. A missing or null member reads as empty, zero or false; one of
/// an unexpected kind makes the reading fail.
class ReplyObject {
public:
    explicit ReplyObject(const Json& object) : object(object), failed(!object.is_object()) {}

    std::string Text(std::string_view key);
    /// A text inside a nested object, such as the "href" of "user".
    std::string Text(std::string_view key, std::string_view innerKey);
    int Int(std::string_view key);
    float Float(std::string_view key);
    bool Bool(std::string_view key);

    /// The record, unless a member read so far was of an unexpected kind.
    template <class Record> std::optional<Record> Checked(Record record) const {
        return failed ? std::nullopt : std::optional(std::move(record));
    }

private:
    void Expect(const Json& member, bool isExpectedKind) { failed |= !isExpectedKind && !member.is_null(); }

    const Json& object;
    bool failed;
};

/// The record in the first element of a reply's "objects".
template <class Record> std::optional<Record> ReadFirstOfReply(std::string_view reply) {
    const std::optional<Json> json = ParseJson(reply);
    if (!json || JsonArray(*json, "objects").empty())
        return std::nullopt;
    return Record::Create(JsonArray(*json, "objects").front());
}

enum class UnreadableElement { Fails, IsSkipped };

/// One record for each element of a reply's "objects". Nothing when the reply is not JSON.
template <class Record>
std::optional<std::vector<Record>> ReadListOfReply(std::string_view reply,
                                                   UnreadableElement unreadable = UnreadableElement::Fails) {
    const std::optional<Json> json = ParseJson(reply);
    if (!json)
        return std::nullopt;
    std::vector<Record> records;
    for (const Json& element : JsonArray(*json, "objects")) {
        if (std::optional<Record> record = Record::Create(element))
            records.push_back(std::move(*record));
        else if (unreadable == UnreadableElement::Fails)
            return std::nullopt;
    }
    return records;
}

} // namespace zavvo
