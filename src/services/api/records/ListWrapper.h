#pragma once

#include "runtime/document/records/ApiDataZavvoHeader.h"

namespace zavvo {

/// Project headers as one stored value: what "projects.txt" holds.
struct ListWrapper {
    std::vector<ApiDataZavvoHeader> list;

    std::vector<ApiDataZavvoHeader> Unwrap() const { return list; }
};

template <> struct StoredRecordType<ListWrapper> {
    static void Write(const ListWrapper& wrapper, RecordWriter& writer) { writer.Write(wrapper.list); }
    static void Read(RecordReader& reader, ListWrapper& wrapper) { reader.Read(wrapper.list); }
};

} // namespace zavvo
