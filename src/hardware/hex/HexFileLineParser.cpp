/*
 * Turns one line of text into a record, or throws at the first thing that does not fit. The length
 * is checked twice, against the shortest frame and then against the byte count, so that the later
 * fields can be cut out by position. The checksum comes last, as it needs the other fields parsed.
 */
#include "hardware/hex/HexFileLineParser.h"

#include <charconv>
#include <numeric>
#include <optional>

#include <fmt/format.h>

namespace zavvo::IntelHex::HexFileLineParser {
namespace {

/// The colon, byte count, address, type and checksum.
constexpr std::size_t FrameLength = 11;
constexpr std::size_t DataStart = 9;

std::optional<int> ParseHex(std::string_view digits) {
    unsigned value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
    // Digits that stop early, as in '1G', are refused, and so is an empty text. Reading into an
    // unsigned value also rules out a minus sign.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return static_cast<int>(value);
}

int Extract(std::string_view digits, std::string_view what, std::string_view quoted) {
    if (const auto value = ParseHex(digits))
        return *value;
    throw FormatError(fmt::format("Unable to extract {} for '{}'.", what, quoted));
}

int Extract(std::string_view digits, std::string_view what) {
    return Extract(digits, what, digits);
}

} // namespace

IntelHexRecord ParseLine(std::string_view line) {
    if (line.size() < FrameLength)
        throw FormatError(fmt::format("Line '{}' is too short!", line));
    if (line.front() != Colon)
        throw FormatError(fmt::format("Illegal line start character ('{}'!", line));

    IntelHexRecord record;
    record.ByteCount = Extract(line.substr(1, 2), "byte count");
    const std::size_t dataLength = 2 * static_cast<std::size_t>(record.ByteCount);
    // Two digits per byte: a count of 0x10 needs 11 + 32 = 43 characters, no more and no fewer.
    if (line.size() != FrameLength + dataLength)
        throw FormatError(
            fmt::format("Line '{}' does not have required record length of {}!", line, FrameLength + dataLength));

    record.Address = Extract(line.substr(3, 4), "address");
    const int type = Extract(line.substr(7, 2), "record type");
    if (type > static_cast<int>(RecordType::StartLinearAddress))
        throw FormatError(fmt::format("Invalid record type value: '{}'!", type));
    record.RecordType = static_cast<RecordType>(type);

    const std::string_view data = line.substr(DataStart, dataLength);
    for (std::size_t at = 0; at < data.size(); at += 2)
        record.Bytes.push_back(static_cast<std::uint8_t>(Extract(data.substr(at, 2), "bytes", data)));
    record.CheckSum = Extract(line.substr(DataStart + dataLength), "checksum");

    const int header = record.ByteCount + (record.Address >> 8) + (record.Address & 0xFF) + type;
    // The low byte of the negated sum: ':00000001FF' adds up to 1, and -1 & 0xFF is 0xFF.
    if ((-std::accumulate(record.Bytes.begin(), record.Bytes.end(), header) & 0xFF) != record.CheckSum)
        throw FormatError(fmt::format("Checksum for line {} is incorrect!", line));
    return record;
}

} // namespace zavvo::IntelHex::HexFileLineParser
