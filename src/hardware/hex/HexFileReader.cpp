/*
 * Builds a memory image from the lines of a HEX file. Each line is parsed and then handled by its
 * type: data records write cells, extended address records replace the base that later data
 * records are counted from, and start records set the image's start registers. The order of the
 * lines therefore matters. A failure throws, so a half-filled image is not returned.
 */
#include "hardware/hex/HexFileReader.h"

#include "hardware/hex/HexFileLineParser.h"

#include <cerrno>
#include <fstream>
#include <numeric>

#include <fmt/format.h>

namespace zavvo::IntelHex {
namespace {

void Assert(bool holds, std::string_view message) {
    if (!holds)
        throw FormatError(fmt::format("{} -- record IntelHex.Model.IntelHexRecord!", message));
}

// The first byte ends up highest: 0x12, 0x34 gives 0x1234. Callers check the byte count first, so
// at most four bytes are shifted in and none is lost.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), 0u, [](auto value, auto byte) { return value << 8 | byte; });
}

std::uint32_t ExtendedAddress(const IntelHexRecord& record) {
    Assert(record.ByteCount == 2, "Byte count should be 2.");
    return BigEndian(record.Bytes);
}

std::uint32_t StartAddress(const IntelHexRecord& record) {
    Assert(record.ByteCount == 4, "Byte count should be 4.");
    Assert(record.Address == 0, "Address should be zero.");
    return BigEndian(record.Bytes);
}

void Store(const IntelHexRecord& record, std::uint32_t base, MemoryBlock& block) {
    std::uint32_t next = base + static_cast<std::uint32_t>(record.Address);
    for (const std::uint8_t byte : record.Bytes) {
        // Addresses from 0x80000000 up turn negative here, so the check below refuses them along
        // with those past the end.
        const auto position = static_cast<std::int32_t>(next++);
        if (position < 0 || position >= block.MemorySize())
            throw FormatError(fmt::format("Trying to write to position {} outside of memory boundaries ({})!", position,
                                          block.MemorySize()));
        block.Cells[position].Value = byte;
        block.Cells[position].Modified = true;
    }
}

const std::filesystem::path& Existing(const std::filesystem::path& fileName) {
    if (!std::filesystem::is_regular_file(fileName))
        throw std::invalid_argument(fmt::format("File {} does not exist!", fileName.string()));
    return fileName;
}

} // namespace

HexFileReader::HexFileReader(const std::filesystem::path& fileName, int memorySize)
    : HexFileReader(ReadLines(Existing(fileName)), memorySize) {}

HexFileReader::HexFileReader(std::vector<std::string> hexFileContents, int memorySize)
    : lines(std::move(hexFileContents)), memorySize(memorySize) {
    // Lines read from a file pass through here too, so an empty file is refused.
    if (lines.empty())
        throw std::invalid_argument("Hex file contents can not be empty!");
    if (memorySize <= 0)
        throw std::invalid_argument("Memory size must be greater than zero!");
}

MemoryBlock HexFileReader::ReadHexFile(std::span<const std::string> hexRecordLines, int memorySize) {
    MemoryBlock block(memorySize);
    std::uint32_t base = 0;
    bool sawEndOfFile = false;

    for (const std::string& line : hexRecordLines) {
        const IntelHexRecord record = HexFileLineParser::ParseLine(line);
        switch (record.RecordType) {
        case RecordType::Data: Store(record, base, block); break;
        case RecordType::EndOfFile:
            // These two leave 0xFF as the only checksum that the line parser lets through.
            Assert(record.Address == 0, "Address should equal zero in EOF.");
            Assert(record.ByteCount == 0, "Byte count should be zero in EOF.");
            sawEndOfFile = true;
            break;
        // The new base replaces the old one: 0x1000 gives 0x10000 here, as 0x0001 does in the
        // linear case.
        case RecordType::ExtendedSegmentAddress: base = ExtendedAddress(record) << 4; break;
        case RecordType::ExtendedLinearAddress: base = ExtendedAddress(record) << 16; break;
        case RecordType::StartSegmentAddress:
            // Bytes 12 34 56 78 give CS 0x1234 and IP 0x5678, as the second cast keeps the low
            // half.
            block.CS = static_cast<std::uint16_t>(StartAddress(record) >> 16);
            block.IP = static_cast<std::uint16_t>(StartAddress(record));
            break;
        case RecordType::StartLinearAddress: block.EIP = StartAddress(record); break;
        }
    }
    if (!sawEndOfFile)
        throw FormatError("No EndOfFile marker found!");
    return block;
}

std::vector<std::string> HexFileReader::ReadLines(const std::filesystem::path& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    std::vector<std::string> lines;
    bool atLineStart = true;
    for (char c = 0; file.get(c);) {
        // A line is begun only once a character follows the last line end, so a final line end
        // adds no empty line. A blank line in between is kept as an empty string, which the line
        // parser refuses as too short.
        if (atLineStart)
            lines.emplace_back();
        if (c == '\r' && file.peek() == '\n')
            file.get();
        atLineStart = c == '\r' || c == '\n';
        if (!atLineStart)
            lines.back() += c;
    }
    // The loop stops on any failure, but only the end of the file sets eof, so a file that could
    // not be opened throws here.
    if (!file.eof())
        throw std::system_error(errno, std::generic_category(), "Cannot read " + fileName.string());
    return lines;
}

} // namespace zavvo::IntelHex
