#pragma once

#include "runtime/document/records/ApiLeaderboardHeader.h"

namespace zavvo {

/// Everything about a project but its document. Its texts are held as the user typed them: they are escaped on the way
/// to the server and unescaped on the way back.
struct ApiDataZavvoHeader {
    int LikeCount = 0;
    int PlayCount = 0;
    int RemixCount = 0;
    std::string Name;
    std::string Description;
    std::string Instructions;
    /// The address of the cover.
    std::string ImageUrl;
    /// The project's path on the server: "/zavvos/ID".
    std::string Url;
    /// The owner: "/users/ID".
    std::string UserHref;
    /// A PNG cover that waits to be uploaded. It is not stored with the header.
    std::string Bitmap;
    /// The last change, in seconds since 1970 UTC.
    std::int64_t Timestamp = 0;
    std::optional<ApiLeaderboardHeader> LeaderboardHeader;

    /// A project made now.
    ApiDataZavvoHeader();
    ApiDataZavvoHeader(std::string name, std::string description, std::string userHref, std::string bitmap,
                       std::string url, std::optional<ApiLeaderboardHeader> leaderboardHeader);
    /// A mere reference to a project, as event sentences hold it.
    ApiDataZavvoHeader(std::string name, std::string url);

    /// Nothing for a project object without a readable "updated_at", or with a member of the wrong kind.
    static std::optional<ApiDataZavvoHeader> Create(const Json& project);
    /// Leaves out the projects that cannot be read. Nothing when the reply is not JSON.
    static std::optional<std::vector<ApiDataZavvoHeader>> CreateList(std::string_view reply);

    /// Marks the project as changed now.
    void SetTimestamp();
    std::string ToString() const;

    bool operator==(const ApiDataZavvoHeader&) const = default;
};

template <> struct StoredRecordType<ApiDataZavvoHeader> {
    static void Write(const ApiDataZavvoHeader& header, RecordWriter& writer);
    /// Leaderboard settings that are missing or incomplete read as the defaults.
    static void Read(RecordReader& reader, ApiDataZavvoHeader& header);
};

} // namespace zavvo
