/*
 * Reads project headers from server replies, and stores and prints them. A reply's object passes
 * through one `ReplyObject`, which remembers any member of the wrong kind until `Checked` at the
 * end. A header made on the device takes the current time as its timestamp, while one from the
 * server takes "updated_at".
 */
#include "runtime/document/records/ApiDataZavvoHeader.h"

#include "platform/net/Url.h"
#include "runtime/document/records/ReplyObject.h"

#include <fmt/format.h>

namespace zavvo {

ApiDataZavvoHeader::ApiDataZavvoHeader() : ApiDataZavvoHeader("", "", "", "", "", ApiLeaderboardHeader()) {}

// Five of the arguments are strings, so the compiler accepts them in any order: `url` comes last
// of these here, but second in the constructor below.
ApiDataZavvoHeader::ApiDataZavvoHeader(std::string name, std::string description, std::string userHref,
                                       std::string bitmap, std::string url,
                                       std::optional<ApiLeaderboardHeader> leaderboardHeader)
    : Name(std::move(name)), Description(std::move(description)), Url(std::move(url)), UserHref(std::move(userHref)),
      Bitmap(std::move(bitmap)), LeaderboardHeader(std::move(leaderboardHeader)) {
    // `==` compares the timestamp too, so two otherwise equal headers made in different seconds
    // differ.
    SetTimestamp();
}

// `Timestamp` stays 0 and `LeaderboardHeader` absent, so a reference never equals the full header
// that `Create` reads for the same project.
ApiDataZavvoHeader::ApiDataZavvoHeader(std::string name, std::string url)
    : Name(std::move(name)), Url(std::move(url)) {}

std::optional<ApiDataZavvoHeader> ApiDataZavvoHeader::Create(const Json& project) {
    ReplyObject members(project);
    // Before `::` only types and namespaces are looked up, so `Url` is not the string member of
    // that name here.
    ApiDataZavvoHeader header(Url::Unescape(members.Text("name")), members.Text("url"));
    header.LikeCount = members.Int("like_count");
    header.PlayCount = members.Int("play_count");
    header.RemixCount = members.Int("remix_count");
    header.Description = Url::Unescape(members.Text("description"));
    header.Instructions = Url::Unescape(members.Text("instructions"));
    header.ImageUrl = members.Text("image_url");
    header.UserHref = members.Text("user", "href");
    // This reads through a `ReplyObject` of its own, so its failure does not show in `members` and
    // needs the test below.
    header.LeaderboardHeader = ApiLeaderboardHeader::Create(project);

    const std::optional<DateTime> updated = DateTime::Parse(members.Text("updated_at"));
    if (!updated || !header.LeaderboardHeader)
        return std::nullopt;
    header.Timestamp = updated->UnixSeconds();
    // `Checked` must follow the last read, as it knows only of members read before it.
    return members.Checked(std::move(header));
}

std::optional<std::vector<ApiDataZavvoHeader>> ApiDataZavvoHeader::CreateList(std::string_view reply) {
    // If the second of three projects has the text "5" as its "like_count", the list holds the
    // other two.
    return ReadListOfReply<ApiDataZavvoHeader>(reply, UnreadableElement::IsSkipped);
}

void ApiDataZavvoHeader::SetTimestamp() {
    Timestamp = DateTime::Now().UnixSeconds();
}

std::string ApiDataZavvoHeader::ToString() const {
    return fmt::format("ApiDataZavvoHeader:\n  name: {}\n  description: {}\n  instructions: {}\n  imageUrl: {}\n"
                       "  likeCount: {}\n  playCount: {}\n  remixCount: {}",
                       Name, Description, Instructions, ImageUrl, LikeCount, PlayCount, RemixCount);
}

void StoredRecordType<ApiDataZavvoHeader>::Write(const ApiDataZavvoHeader& header, RecordWriter& writer) {
    // `Bitmap` is left out. `Read` must keep this order.
    writer.Write(header.LikeCount, header.PlayCount, header.RemixCount, header.Name, header.Description,
                 header.Instructions, header.ImageUrl, header.Url, header.UserHref, header.Timestamp,
                 header.LeaderboardHeader);
}

void StoredRecordType<ApiDataZavvoHeader>::Read(RecordReader& reader, ApiDataZavvoHeader& header) {
    reader.Read(header.LikeCount, header.PlayCount, header.RemixCount, header.Name, header.Description,
                header.Instructions, header.ImageUrl, header.Url, header.UserHref, header.Timestamp,
                header.LeaderboardHeader);
    // Written before there were leaderboards.
    if (!header.LeaderboardHeader)
        header.LeaderboardHeader = ApiLeaderboardHeader();
}

} // namespace zavvo
