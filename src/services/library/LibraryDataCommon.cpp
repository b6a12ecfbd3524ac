/*
 * Turns a library entry into JSON, into readable text, and to and from its stored record.
 */
#include "services/library/LibraryDataCommon.h"

#include "platform/Json.h"

#include <fmt/format.h>

namespace zavvo {

std::string LibraryDataCommon::ToJSONString() const {
    return WriteJson({{"id", id},
                      {"name", name},
                      {"iconUrl", iconUrl},
                      {"className", className},
                      {"attributes", attributes},
                      {"assetType", assetType},
                      {"userHref", userHref},
                      {"cached", cached}});
}

std::string LibraryDataCommon::ToString() const {
    return fmt::format("LibraryDataCommon:\n  id: {}\n  name: {}\n  iconUrl: {}\n  className: {}\n  attributes: {}\n"
                       "  assetType: {}\n  userHref: {}",
                       id, name, iconUrl, className, attributes, assetType, userHref);
}

// The fields are written in the order in which Read takes them, so a field added, removed or moved
// here needs the same change there.
void StoredRecordType<LibraryEntry>::Write(const LibraryEntry& entry, RecordWriter& writer) {
    writer.Write(entry->id, entry->name, entry->iconUrl, entry->className, entry->attributes, entry->assetType,
                 entry->userHref, entry->cached);
}

void StoredRecordType<LibraryEntry>::Read(RecordReader& reader, LibraryEntry& entry) {
    // Shared entries are const, so the fields are read into a local value, which then becomes a
    // new entry. Others that hold the old entry keep it unchanged.
    LibraryDataCommon read;
    reader.Read(read.id, read.name, read.iconUrl, read.className, read.attributes, read.assetType, read.userHref,
                read.cached);
    entry = std::make_shared<const LibraryDataCommon>(std::move(read));
}

} // namespace zavvo
