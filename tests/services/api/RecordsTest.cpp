/*
 * Tests how API records are read from server replies and how they survive being stored in a file
 * and loaded again. Replies are parsed leniently, with results that distinguish an unreadable
 * reply from an empty list. Stored projects are written and read through CacheProxy and compared
 * whole, so a field that is not stored makes a test fail.
 */
#include "platform/files/Paths.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/records/ApiDataPlacement.h"
#include "services/api/records/ApiDataTab.h"
#include "services/api/records/ApiDataUser.h"
#include "services/api/records/ListWrapper.h"
#include "support/TimeZone.h"

#include <gmock/gmock.h>

namespace zavvo {

TEST(ApiRecords, AHeaderListSkipsWhatItCannotReadAndKeepsTimesInUtc) {
    // Nine hours ahead of UTC, since POSIX reverses the sign. Read as local time, the dates below
    // would give 54000 instead of 86400.
    const TimeZone zone("JST-9");
    const auto headers = ApiDataZavvoHeader::CreateList(R"({"objects": [
        {"name": "My+game%21", "updated_at": "1970-01-02T00:00:00Z", "user": {"href": "/users/a"}, "like_count": 3},
        {"name": "no time"},
        {"name": "odd owner", "updated_at": "1970-01-02T00:00:00Z", "user": "/users/a"},
        7,
        {"name": "100%", "updated_at": "1970-01-02T00:00:00", "user": null}]})")
                             .value();

    // Three of the five entries are dropped: the one without a time, the one whose user is a
    // string, and the bare 7.
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(std::tie(headers[0].Name, headers[0].UserHref, headers[0].LikeCount),
              std::tuple("My game!", "/users/a", 3));
    // A percent sign with no digits after it is kept, and a null user gives an empty href.
    EXPECT_EQ(std::tie(headers[1].Name, headers[1].UserHref), std::tuple("100%", ""));
    EXPECT_EQ(headers[0].Timestamp, 86400);
    EXPECT_EQ(headers[1].Timestamp, 86400);
    // A reply without leaderboard settings gives empty strings, not the defaults that stored
    // headers get.
    EXPECT_EQ(headers[0].LeaderboardHeader, (ApiLeaderboardHeader{"", "", ""}));
    EXPECT_NEAR(ApiDataZavvoHeader().Timestamp, std::time(nullptr), 600);
}

TEST(ApiRecords, RepliesWithoutUsableObjects) {
    EXPECT_FALSE(ApiDataTab::CreateList("<html>"));
    // Where a header list skips bad entries, placements like these make the whole list unreadable.
    EXPECT_FALSE(ApiDataPlacement::CreateList(R"({"objects": [{}, {"zavvo": "/zavvos/a"}]})"));
    // Valid JSON without usable objects is an empty list to CreateList, but no value at all to
    // CreateFirst.
    for (const char* reply : {"{}", "[]", R"({"objects": 4})", R"({"objects": []})"}) {
        EXPECT_TRUE(ApiDataTab::CreateList(reply).value().empty()) << reply;
        EXPECT_FALSE(ApiDataUser::CreateFirst(reply)) << reply;
        EXPECT_FALSE(ApiDataZavvo::CreateFirst(reply)) << reply;
    }
}

TEST(StoredRecords, AProjectComesBackWithoutItsCover) {
    ApiDataZavvo project{ApiDataZavvoHeader("1+1 100%", "About", "/users/a", "PNG", "/zavvos/b",
                                            ApiLeaderboardHeader::Create("ZGlobalTimeBehavior", "Higher first", "Lap")),
                         "{}", true, "/zavvos/c"};
    project.header->Instructions = "Jump";
    project.header->ImageUrl = "http://cover";
    // Three different numbers, so that counts stored in each other's place would show.
    std::tie(project.header->LikeCount, project.header->PlayCount, project.header->RemixCount) = std::tuple(1, 2, 3);
    const std::string key = Paths::Data().string() + "/" + project.header->Url;

    CacheProxy::Save(project, key);
    // The cover is not stored, so it is cleared here before the comparison.
    project.header->Bitmap.clear();
    EXPECT_EQ(CacheProxy::Load<ApiDataZavvo>(key), project);
    EXPECT_EQ(project.header->LeaderboardHeader, (ApiLeaderboardHeader{"time", "desc", "Lap"}));
    // A file that holds another type of record throws instead of giving a half-filled one.
    EXPECT_THROW(CacheProxy::Load<ListWrapper>(key), FileError);

    // Saving under the same key replaces the earlier project.
    CacheProxy::Save(ApiDataZavvo(), key);
    EXPECT_EQ(CacheProxy::Load<ApiDataZavvo>(key), ApiDataZavvo());
}

TEST(StoredRecords, IncompleteOrMissingLeaderboardSettingsReadAsTheDefaults) {
    ApiDataZavvoHeader legacy;
    // The empty last value makes the settings incomplete. They are then replaced as a whole, so
    // time and desc are not kept either.
    legacy.LeaderboardHeader->SaveHeader("time", "desc", "");
    ApiDataZavvoHeader without("Next", "/zavvos/n");
    ASSERT_FALSE(without.LeaderboardHeader);
    CacheProxy::Save(ListWrapper{{legacy, without}}, "projects.txt");

    const auto read = CacheProxy::Load<ListWrapper>("projects.txt").Unwrap();
    ASSERT_EQ(read.size(), 2);
    for (const ApiDataZavvoHeader& header : read)
        EXPECT_EQ(header.LeaderboardHeader, (ApiLeaderboardHeader{"score", "asc", "Points"})) << header.Name;
    EXPECT_EQ(read[1].Name, "Next");
}

} // namespace zavvo
