#pragma once

#include "runtime/document/records/ApiDataZavvoHeader.h"

namespace zavvo {

/// A project's place in a feed tab, or among a user's likes.
struct ApiDataPlacement {
    /// The project's title as the server lists it.
    std::string zavvoText;
    std::string zavvoHref;
    std::optional<ApiDataZavvoHeader> zavvoHeader;

    static std::optional<ApiDataPlacement> Create(const Json& placement);
    static std::optional<std::vector<ApiDataPlacement>> CreateList(std::string_view reply);

    /// Attaches this project's header if it is among `headers`.
    void InitZavvoHeader(const std::vector<ApiDataZavvoHeader>& headers);
    std::string ToString() const;
};

} // namespace zavvo
