/*
 * Reads an upload permit from a reply.
 */
#include "services/api/records/ApiPolicyData.h"

#include "runtime/document/records/ReplyObject.h"

namespace zavvo {

std::optional<ApiPolicyData> ApiPolicyData::Create(const Json& permit) {
    ReplyObject members(permit);
    // Filled by position with three strings, so the order must stay that of the struct's fields.
    return members.Checked(ApiPolicyData{members.Text("key"), members.Text("policy"), members.Text("signature")});
}

std::optional<ApiPolicyData> ApiPolicyData::CreateFirst(std::string_view reply) {
    return ReadFirstOfReply<ApiPolicyData>(reply);
}

} // namespace zavvo
