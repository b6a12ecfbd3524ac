#pragma once

#include "platform/DateTime.h"
#include "platform/files/Files.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavvo {

/// Specialise this to make a record storable. Its fields have no names, so both functions keep one order:
///
///     template <> struct StoredRecordType<Score> {
///         static void Write(const Score& score, RecordWriter& writer) { writer.Write(score.name, score.points); }
///         static void Read(RecordReader& reader, Score& score) { reader.Read(score.name, score.points); }
///     };
template <class Record> struct StoredRecordType;

/// Each stored value is its kind, the length of its content in four bytes, and the content.
enum class StoredKind : char {
    Bool = 'b',
    Int32 = 'i',
    Int64 = 'l',
    Time = 'd',
    Text = 't',
    List = 'L',
    Optional = 'O',
    Map = 'M',
    Record = 'R'
};

/// Writes booleans, integers, times, texts and records, and optionals, vectors and text-keyed maps of them.
class RecordWriter {
public:
    template <class... Values> void Write(const Values&... values) { (Put(values), ...); }
    const std::string& Bytes() const { return bytes; }

private:
    void Put(bool value) { PutNumber(StoredKind::Bool, value); }
    void Put(std::int32_t value) { PutNumber(StoredKind::Int32, value); }
    void Put(std::int64_t value) { PutNumber(StoredKind::Int64, value); }
    void Put(DateTime value) { PutNumber(StoredKind::Time, value.sinceEpoch.count()); }
    void Put(const std::string& value) { PutContent(StoredKind::Text, value); }
    void Put(const char* value) { PutContent(StoredKind::Text, value); }

    template <class Element> void Put(const std::vector<Element>& list) {
        RecordWriter elements;
        for (const Element& element : list)
            elements.Write(element);
        PutContent(StoredKind::List, elements.bytes);
    }

    template <class Element> void Put(const std::optional<Element>& optional) {
        RecordWriter element;
        if (optional)
            element.Write(*optional);
        PutContent(StoredKind::Optional, element.bytes);
    }

    template <class Element, class Order> void Put(const std::map<std::string, Element, Order>& map) {
        RecordWriter entries;
        for (const auto& [key, element] : map)
            entries.Write(key, element);
        PutContent(StoredKind::Map, entries.bytes);
    }

    template <class Record> void Put(const Record& record) {
        RecordWriter fields;
        StoredRecordType<Record>::Write(record, fields);
        PutContent(StoredKind::Record, fields.bytes);
    }

    void PutNumber(StoredKind kind, std::int64_t number);
    void PutContent(StoredKind kind, std::string_view content);

    std::string bytes;
};

/// Reads what a RecordWriter wrote. Throws FileError when the next value is missing or of another kind.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest(bytes) {}

    template <class... Values> void Read(Values&... values) { (Take(values), ...); }
    bool AtEnd() const { return rest.empty(); }

private:
    void Take(bool& value) { value = TakeNumber(StoredKind::Bool) != 0; }
    void Take(std::int32_t& value) { value = static_cast<std::int32_t>(TakeNumber(StoredKind::Int32)); }
    void Take(std::int64_t& value) { value = TakeNumber(StoredKind::Int64); }
    void Take(DateTime& value) { value.sinceEpoch = std::chrono::microseconds(TakeNumber(StoredKind::Time)); }
    void Take(std::string& value) { value = TakeContent(StoredKind::Text); }

    template <class Element> void Take(std::vector<Element>& list) {
        list.clear();
        for (RecordReader elements(TakeContent(StoredKind::List)); !elements.AtEnd();)
            elements.Read(list.emplace_back());
    }

    template <class Element> void Take(std::optional<Element>& optional) {
        optional.reset();
        if (RecordReader element(TakeContent(StoredKind::Optional)); !element.AtEnd())
            element.Read(optional.emplace());
    }

    template <class Element, class Order> void Take(std::map<std::string, Element, Order>& map) {
        map.clear();
        for (RecordReader entries(TakeContent(StoredKind::Map)); !entries.AtEnd();) {
            std::string key;
            entries.Read(key);
            entries.Read(map[key]);
        }
    }

    template <class Record> void Take(Record& record) {
        RecordReader fields(TakeContent(StoredKind::Record));
        StoredRecordType<Record>::Read(fields, record);
    }

    std::int64_t TakeNumber(StoredKind kind);
    std::string_view TakeContent(StoredKind kind);

    std::string_view rest;
};

} // namespace zavvo
