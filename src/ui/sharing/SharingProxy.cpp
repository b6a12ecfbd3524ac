/*
 * Builds a link from a project's header and gives it to DeepLinks, which copies only the web
 * address.
 */
#include "ui/sharing/SharingProxy.h"

#include "platform/net/Url.h"
#include "platform/system/Device.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "services/api/ApiConsts.h"

namespace zavvo::SharingProxy {

LinkContent ContentOf(const ApiDataZavvoHeader& zavvoHeader) {
    return {.canonicalIdentifier = zavvoHeader.Url,
            .title = zavvoHeader.Name,
            .contentDescription = zavvoHeader.Name,
            .imageUrl = zavvoHeader.ImageUrl,
            .customMetadata = {{DeepLinks::ProjectKey, zavvoHeader.Url}}};
}

LinkProperties PropertiesOf(const ApiDataZavvoHeader& zavvoHeader) {
    constexpr std::string_view Prefix = "/zavvos/";
    // "/zavvos/7" is cut to "7", so the page address ends in "?id=7"; without the prefix the text
    // is used whole. Encoding keeps a character such as "&" from ending the parameter early.
    const std::string id = zavvoHeader.Url.substr(zavvoHeader.Url.starts_with(Prefix) ? Prefix.size() : 0);
    const std::string page = fmt::format("{}?id={}", ApiConsts::WebGLUrl(), Url::PercentEncode(id));
    // DesktopUrlKey must be present, because DeepLinks::Share reads it with `at`, which throws for
    // a missing key.
    return {.feature = "sharing",
            .channel = Device::Current().operatingSystem,
            .controlParams = {{DeepLinks::DesktopUrlKey, page}}};
}

void Share(const ApiDataZavvoHeader& zavvoHeader, const std::function<void()>& sharingCallback) {
    DeepLinks::Share(ContentOf(zavvoHeader), PropertiesOf(zavvoHeader));
    if (sharingCallback)
        sharingCallback();
}

} // namespace zavvo::SharingProxy
