#pragma once

#include "platform/Json.h"
#include "platform/files/StoredRecord.h"

namespace zavvo {

/// A user's profile. The counts are of what others did with this user's projects.
struct ApiDataUser {
    int likeCount = 0;
    int playCount = 0;
    int remixCount = 0;
    std::string handle;
    std::string description;
    std::string bannerUrl;
    std::string imageUrl;
    /// As the server writes it; see `DateTime::Parse`.
    std::string createdAt;

    static std::optional<ApiDataUser> Create(const Json& user);
    /// From the first user of a list reply.
    static std::optional<ApiDataUser> CreateFirst(std::string_view reply);

    void Clear() { *this = {}; }
    std::string ToString() const;
};

/// Nothing of a profile is stored with it: it reads back empty.
template <> struct StoredRecordType<ApiDataUser> {
    static void Write(const ApiDataUser&, RecordWriter&) {}
    static void Read(RecordReader&, ApiDataUser&) {}
};

} // namespace zavvo
