#pragma once

#include "platform/Json.h"
#include "platform/files/StoredRecord.h"

namespace zavvo {

/// How a project's scores are ranked and shown.
struct ApiLeaderboardHeader {
    static constexpr const char* TypeScore = "score";
    static constexpr const char* TypeTime = "time";
    static constexpr const char* SortAsc = "asc";
    static constexpr const char* SortDesc = "desc";

    std::string leaderboardType = TypeScore;
    std::string leaderboardSorting = SortAsc;
    /// Shown before each score.
    std::string leaderboardPrefix = "Points";

    /// From a project object of the server; what it lacks is empty, not the default.
    static std::optional<ApiLeaderboardHeader> Create(const Json& project);
    /// From the leaderboard behaviour's properties "SourceClass", "Order" and "Prefix".
    static ApiLeaderboardHeader Create(std::string_view sourceClass, std::string_view order, std::string prefix);

    void SaveHeader(std::string type, std::string sorting, std::string prefix);

    bool operator==(const ApiLeaderboardHeader&) const = default;
};

template <> struct StoredRecordType<ApiLeaderboardHeader> {
    static void Write(const ApiLeaderboardHeader& header, RecordWriter& writer);
    /// Incomplete settings, as in projects from before leaderboards, read as the defaults.
    static void Read(RecordReader& reader, ApiLeaderboardHeader& header);
};

} // namespace zavvo
