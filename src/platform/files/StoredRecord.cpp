/*
 * Encodes and decodes the frame around each stored value. The writer appends frames, and the
 * reader takes them off the front in the same order.
 */
#include "platform/files/StoredRecord.h"

#include <limits>

namespace zavvo {
namespace {

constexpr std::size_t LengthBytes = 4;
constexpr std::size_t NumberBytes = 8;

// Lowest byte first: 258 in four bytes is 02 01 00 00.
std::string ToLittleEndian(std::uint64_t number, std::size_t size) {
    std::string bytes;
    for (; bytes.size() < size; number >>= 8)
        bytes += static_cast<char>(number & 0xFF);
    return bytes;
}

std::uint64_t FromLittleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

} // namespace

void RecordWriter::PutNumber(StoredKind kind, std::int64_t number) {
    // Numbers of every kind take eight bytes, so an Int32 fills 13 with its kind and length.
    // Negative ones survive as two's complement.
    PutContent(kind, ToLittleEndian(number, NumberBytes));
}

void RecordWriter::PutContent(StoredKind kind, std::string_view content) {
    if (content.size() > std::numeric_limits<std::uint32_t>::max())
        throw FileError("A value is too large to be stored");
    bytes += static_cast<char>(kind);
    bytes += ToLittleEndian(content.size(), LengthBytes);
    bytes += content;
}

std::int64_t RecordReader::TakeNumber(StoredKind kind) {
    return static_cast<std::int64_t>(FromLittleEndian(TakeContent(kind)));
}

std::string_view RecordReader::TakeContent(StoredKind kind) {
    if (rest.size() <= LengthBytes || rest.front() != static_cast<char>(kind))
        throw FileError("A stored value is missing or of another kind");
    const std::size_t length = FromLittleEndian(rest.substr(1, LengthBytes));
    // `substr` stops at the end of the data, so a cut value shows as content shorter than its
    // stated length.
    const std::string_view content = rest.substr(1 + LengthBytes, length);
    if (content.size() != length)
        throw FileError("A stored value is cut short");
    // Moves on only after all checks. The returned view still points into the bytes given to the
    // reader, which must outlive it.
    rest.remove_prefix(1 + LengthBytes + length);
    return content;
}

} // namespace zavvo
