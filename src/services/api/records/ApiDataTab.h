/*
 * Holds a feed tab's name, address and count as plain values, read from one JSON object or a whole
 * reply.
 */
#pragma once

#include "platform/Json.h"

#include <vector>

namespace zavvo {

/// A tab of a feed.
struct ApiDataTab {
    std::string name;
    std::string url;
    int placementCount = 0;

    static std::optional<ApiDataTab> Create(const Json& tab);
    static std::optional<std::vector<ApiDataTab>> CreateList(std::string_view reply);

    std::string ToString() const;
};

} // namespace zavvo
