#pragma once

#include "services/library/LibraryDataCommon.h"

#include <algorithm>

namespace zavvo {

/// A small map from names that keeps the order in which they were added, on disk too.
template <class Value> struct OrderedMap {
    std::vector<std::pair<std::string, Value>> items;

    const Value* Find(std::string_view name) const {
        const auto found = std::ranges::find(items, name, &std::pair<std::string, Value>::first);
        return found == items.end() ? nullptr : &found->second;
    }
    /// Adds the name when it is new.
    Value& operator[](std::string_view name) {
        const Value* found = Find(name);
        return found ? const_cast<Value&>(*found) : items.emplace_back(name, Value()).second;
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

/// The entries of one category.
struct LibraryListWrapper {
    std::vector<LibraryEntry> list;
};

/// The categories of one type.
struct LibraryDictionaryWrapper {
    OrderedMap<LibraryListWrapper> dictionary;
};

/// By type, in lower case: what "library.txt" holds. A copy has lists of its own and shares the entries.
using LibraryCatalogue = OrderedMap<LibraryDictionaryWrapper>;

template <class Value> struct StoredRecordType<OrderedMap<Value>> {
    static void Write(const OrderedMap<Value>& map, RecordWriter& writer) {
        for (const auto& [name, value] : map)
            writer.Write(name, value);
    }
    static void Read(RecordReader& reader, OrderedMap<Value>& map) {
        while (!reader.AtEnd()) {
            auto& [name, value] = map.items.emplace_back();
            reader.Read(name, value);
        }
    }
};

template <> struct StoredRecordType<LibraryListWrapper> {
    static void Write(const LibraryListWrapper& wrapper, RecordWriter& writer) { writer.Write(wrapper.list); }
    static void Read(RecordReader& reader, LibraryListWrapper& wrapper) { reader.Read(wrapper.list); }
};

template <> struct StoredRecordType<LibraryDictionaryWrapper> {
    static void Write(const LibraryDictionaryWrapper& wrapper, RecordWriter& writer) {
        writer.Write(wrapper.dictionary);
    }
    static void Read(RecordReader& reader, LibraryDictionaryWrapper& wrapper) { reader.Read(wrapper.dictionary); }
};

} // namespace zavvo
