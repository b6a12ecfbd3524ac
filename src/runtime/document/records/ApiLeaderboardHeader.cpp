/*
 * Gets leaderboard settings from a server's project, from a behaviour's properties or from
 * storage. Stored settings count only as a whole: they replace the header's values together or not
 * at all.
 */
#include "runtime/document/records/ApiLeaderboardHeader.h"

#include "runtime/behaviour/KnownClasses.h"
#include "runtime/document/records/ReplyObject.h"

namespace zavvo {

std::optional<ApiLeaderboardHeader> ApiLeaderboardHeader::Create(const Json& project) {
    ReplyObject members(project);
    return members.Checked(ApiLeaderboardHeader{members.Text("leaderboard_type"), members.Text("leaderboard_sorting"),
                                                members.Text("leaderboard_prefix")});
}

ApiLeaderboardHeader ApiLeaderboardHeader::Create(std::string_view sourceClass, std::string_view order,
                                                  std::string prefix) {
    const bool isTime = sourceClass == KnownClasses::TimerLabel.View() || sourceClass == "ZGlobalTimeBehavior";
    // "ZGlobalTimeBehavior" with "Higher first" gives "time" and "desc". An unknown class counts
    // as a score, and any other order, even an empty one, as ascending.
    return {isTime ? TypeTime : TypeScore, order == "Higher first" ? SortDesc : SortAsc, std::move(prefix)};
}

void ApiLeaderboardHeader::SaveHeader(std::string type, std::string sorting, std::string prefix) {
    *this = {std::move(type), std::move(sorting), std::move(prefix)};
}

void StoredRecordType<ApiLeaderboardHeader>::Write(const ApiLeaderboardHeader& header, RecordWriter& writer) {
    writer.Write(header.leaderboardType, header.leaderboardSorting, header.leaderboardPrefix);
}

void StoredRecordType<ApiLeaderboardHeader>::Read(RecordReader& reader, ApiLeaderboardHeader& header) {
    // Read into locals first, so that a failure halfway leaves `header` untouched.
    std::string type, sorting, prefix;
    try {
        reader.Read(type, sorting, prefix);
    } catch (const FileError&) {
        return;
    }
    // "time", "desc" and an empty prefix are dropped together, and a fresh header keeps "score",
    // "asc" and "Points".
    if (!type.empty() && !sorting.empty() && !prefix.empty())
        header.SaveHeader(std::move(type), std::move(sorting), std::move(prefix));
}

} // namespace zavvo
