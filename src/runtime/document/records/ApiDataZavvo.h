#pragma once

#include "runtime/document/records/ApiDataZavvoHeader.h"

namespace zavvo {

/// A project, as the server and the device keep it.
struct ApiDataZavvo {
    std::optional<ApiDataZavvoHeader> header;
    /// The project document; empty while only the header has been fetched.
    std::string data;
    bool isRemix = false;
    /// The `Url` of the project that was remixed.
    std::string remixSource;

    /// From a project object, such as the reply to a save.
    static std::optional<ApiDataZavvo> Create(const Json& project);
    /// From the first project of a list reply.
    static std::optional<ApiDataZavvo> CreateFirst(std::string_view reply);
    static ApiDataZavvo Create(ApiDataZavvoHeader header) { return {std::move(header)}; }

    std::string ToString() const;

    bool operator==(const ApiDataZavvo&) const = default;
};

template <> struct StoredRecordType<ApiDataZavvo> {
    static void Write(const ApiDataZavvo& project, RecordWriter& writer);
    static void Read(RecordReader& reader, ApiDataZavvo& project);
};

} // namespace zavvo
