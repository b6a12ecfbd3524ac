/*
 * Builds a user's profile from a JSON object, or from the first entry of a list reply, and prints
 * it as text. The members are read through one ReplyObject, whose Checked decides whether a
 * profile comes out at all.
 */
#include "services/api/records/ApiDataUser.h"

#include "runtime/document/records/ReplyObject.h"

#include <fmt/format.h>

namespace zavvo {

std::optional<ApiDataUser> ApiDataUser::Create(const Json& user) {
    ReplyObject members(user);
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // field moved there must move here too.
    return members.Checked(ApiDataUser{.likeCount = members.Int("likes_received"),
                                       .playCount = members.Int("plays_received"),
                                       .remixCount = members.Int("remixes_received"),
                                       .handle = members.Text("handle"),
                                       .description = members.Text("description"),
                                       .bannerUrl = members.Text("banner_url"),
                                       .imageUrl = members.Text("image_url"),
                                       .createdAt = members.Text("created_at")});
}

std::optional<ApiDataUser> ApiDataUser::CreateFirst(std::string_view reply) {
    return ReadFirstOfReply<ApiDataUser>(reply);
}

// Leaves out createdAt.
std::string ApiDataUser::ToString() const {
    return fmt::format("ApiDataUser:\n  handle: {}\n  description: {}\n  bannerUrl: {}\n  imageUrl: {}\n"
                       "  likeCount: {}\n  playCount: {}\n  remixCount: {}",
                       handle, description, bannerUrl, imageUrl, likeCount, playCount, remixCount);
}

} // namespace zavvo
