/*
 * Turns a reply's tabs into records and prints one as text.
 */
#include "services/api/records/ApiDataTab.h"

#include "runtime/document/records/ReplyObject.h"

#include <fmt/format.h>

namespace zavvo {

std::optional<ApiDataTab> ApiDataTab::Create(const Json& tab) {
    ReplyObject members(tab);
    // The argument is built before the call, so Checked runs only after all three members have
    // been read.
    return members.Checked(ApiDataTab{members.Text("name"), members.Text("url"), members.Int("placement_count")});
}

std::optional<std::vector<ApiDataTab>> ApiDataTab::CreateList(std::string_view reply) {
    return ReadListOfReply<ApiDataTab>(reply);
}

std::string ApiDataTab::ToString() const {
    return fmt::format("ApiDataTab:\n  name: {}\n  url: {}\n  placement_count: {}", name, url, placementCount);
}

} // namespace zavvo
