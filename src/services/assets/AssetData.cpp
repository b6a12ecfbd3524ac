/*
 * Converts asset records to and from JSON, tells whether one has its data yet, and wraps a
 * callback so that it answers once. The JSON carries only the id, group and addresses, never the
 * picture or sound.
 */
#include "services/assets/AssetData.h"

#include "platform/net/Url.h"
#include "runtime/document/records/ReplyObject.h"

#include <fmt/format.h>

namespace zavvo {

AssetData AssetData::Create(const Json& jsonData) {
    return {.id = JsonText(jsonData, "id"),
            .group = static_cast<AssetGroup>(JsonInt(jsonData, "group")),
            .url = JsonText(jsonData, "url"),
            .path = JsonText(jsonData, "path")};
}

std::optional<std::vector<AssetData>> AssetData::CreateList(std::string_view reply) {
    return ReadListOfReply<AssetData>(reply);
}

bool AssetData::IsAssetHasBinaryData(AssetGroup asGroup) const {
    // MaxNum marks a record without a group, which therefore never counts as loaded.
    if (asGroup >= AssetGroup::MaxNum)
        return false;
    return asGroup == AssetGroup::Audio ? audioClip != nullptr : texture2D != nullptr;
}

std::string AssetData::ToJSONString() const {
    return WriteJson({{"id", id}, {"group", static_cast<int>(group)}, {"url", url}, {"path", path}});
}

std::string AssetData::ToString() const {
    return fmt::format("AssetData:\n  id: {}\n  group: {}\n  url: {}\n  path: {}", Url::WithoutQuery(id),
                       AssetGroupExtension::GetString(group), Url::WithoutQuery(url), path);
}

AssetCallback FirstAnswerOnly(AssetCallback callback) {
    // Copies of a std::function copy what it captures, so the callback sits behind a shared
    // pointer: an answer through one copy silences the others.
    return [pending = std::make_shared<AssetCallback>(std::move(callback))](const AssetDataPtr& asset) {
        // Emptied before the call, so an answer that arrives during the first one finds nothing to
        // run.
        if (const AssetCallback first = std::exchange(*pending, nullptr))
            first(asset);
    };
}

} // namespace zavvo
