#pragma once

#include "platform/files/StoredRecord.h"

namespace zavvo {

/// Typed values in files of the data folder.
///
/// A key is a path relative to the data folder ("projects.txt") or an absolute one inside it. With "?tag=NAME" at its
/// end it names one of several independent values in that file. A key that leads anywhere else holds nothing and
/// cannot be saved to.
class SaveFileStore {
public:
    /// True for a damaged file too, which `Load` then reports and `Delete` removes.
    static bool Exists(std::string_view key);
    /// Throws FileError when the file cannot be changed.
    static void Delete(std::string_view key);

    /// Throws FileError.
    template <class Value> static void Save(const Value& value, std::string_view key) {
        RecordWriter writer;
        writer.Write(value);
        SaveBytes(writer.Bytes(), key);
    }

    /// Throws FileError when the key holds nothing, something else than a `Value`, or a damaged file.
    template <class Value> static Value Load(std::string_view key) {
        const std::string bytes = LoadBytes(key);
        Value value{};
        RecordReader(bytes).Read(value);
        return value;
    }

private:
    static void SaveBytes(const std::string& bytes, std::string_view key);
    static std::string LoadBytes(std::string_view key);
};

} // namespace zavvo
