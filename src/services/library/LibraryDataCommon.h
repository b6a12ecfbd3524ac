#pragma once

#include "platform/files/StoredRecord.h"

#include <memory>

namespace zavvo {

/// One thing that can be dragged out of the library.
struct LibraryDataCommon {
    /// Its key in the asset registry.
    std::string id;
    std::string name;
    /// A web address for the server's assets, a resource path for behaviours and interface elements, and a file name
    /// for the built-in sounds.
    std::string iconUrl;
    /// The behaviour that dropping it adds.
    std::string className;
    /// The behaviour's flags, as in "AdditionalFunctionality,MultipleAllowed"; for an interface element, the JSON of
    /// its property values.
    std::string attributes;
    std::string assetType;
    std::string userHref;
    /// The address of the asset's own file. It is not stored.
    std::string textureUrl;
    /// Usable offline whatever the disk cache holds.
    bool cached = false;

    std::string ToJSONString() const;
    std::string ToString() const;
};

/// One entry may stand in several categories.
using LibraryEntry = std::shared_ptr<const LibraryDataCommon>;

template <> struct StoredRecordType<LibraryEntry> {
    static void Write(const LibraryEntry& entry, RecordWriter& writer);
    static void Read(RecordReader& reader, LibraryEntry& entry);
};

} // namespace zavvo
