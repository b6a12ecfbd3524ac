/*
 * Reads placements from server replies, and joins each to its project's header in a later step.
 * Until InitZavvoHeader has found a match, zavvoHeader stays empty.
 */
#include "services/api/records/ApiDataPlacement.h"

#include "runtime/document/records/ReplyObject.h"

#include <algorithm>

#include <fmt/format.h>

namespace zavvo {

std::optional<ApiDataPlacement> ApiDataPlacement::Create(const Json& placement) {
    ReplyObject members(placement);
    return members.Checked(ApiDataPlacement{members.Text("zavvo", "text"), members.Text("zavvo", "href")});
}

std::optional<std::vector<ApiDataPlacement>> ApiDataPlacement::CreateList(std::string_view reply) {
    return ReadListOfReply<ApiDataPlacement>(reply);
}

// Compares whole addresses and takes the first match. Without one, a header attached earlier stays
// as it was.
void ApiDataPlacement::InitZavvoHeader(const std::vector<ApiDataZavvoHeader>& headers) {
    if (const auto header = std::ranges::find(headers, zavvoHref, &ApiDataZavvoHeader::Url); header != headers.end())
        zavvoHeader = *header;
}

std::string ApiDataPlacement::ToString() const {
    return fmt::format("ApiDataPlacement:\n  zavvoText: {}\n  zavvoHref: {}", zavvoText, zavvoHref);
}

} // namespace zavvo
