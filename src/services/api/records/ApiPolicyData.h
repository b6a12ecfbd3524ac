#pragma once

#include "platform/Json.h"

namespace zavvo {

/// The server's signed permission to upload one file to storage.
struct ApiPolicyData {
    /// The file's name; it will be found at `ApiConsts::AwsUrl` followed by this.
    std::string key;
    std::string policy;
    std::string signature;

    static std::optional<ApiPolicyData> Create(const Json& permit);
    /// From the reply to `ApiRequest::GetUploadPolicy`.
    static std::optional<ApiPolicyData> CreateFirst(std::string_view reply);
};

} // namespace zavvo
