/*
 * Builds HEX file text and repeatable random data for the tests: HexFile cuts runs of bytes into
 * records, and HexLine gives each its count and checksum.
 */
#pragma once

#include "hardware/simulation/SerialPeer.h"

#include <numeric>
#include <random>

namespace zavvo {

inline const std::string HexEnd = ":00000001FF";

/// A line of a HEX file from its address, type and data, such as "0010 00 AB CD".
inline std::string HexLine(const std::string& record) {
    // The record needs at least address and type, the 3 bytes that the count leaves out. "0001 00
    // 02" gets count 01; the sum is 4, so the checksum is FC and the line ":0100010002FC".
    Bytes bytes = FromHex(record);
    bytes.insert(bytes.begin(), static_cast<std::uint8_t>(bytes.size() - 3));
    bytes.push_back(static_cast<std::uint8_t>(-std::accumulate(bytes.begin(), bytes.end(), 0)));
    return ":" + HexUtil::ByteArrayToHexString(bytes);
}

struct HexRun {
    int address;
    Bytes bytes;
};

inline std::vector<std::string> HexFile(const std::vector<HexRun>& runs) {
    std::vector<std::string> lines;
    for (const auto& [start, bytes] : runs) {
        // Every piece gets its own base record, so runs may come in any order and lie above 64 KB:
        // 0x1FF00 becomes base 0001 and offset FF00. A run that starts on a multiple of 16 has no
        // record across a 64 KB border.
        for (std::size_t at = 0; at < bytes.size(); at += 16) {
            const std::size_t address = start + at;
            const auto data = std::span(bytes).subspan(at, std::min<std::size_t>(16, bytes.size() - at));
            lines.push_back(HexLine(fmt::format("0000 04 {:04X}", address >> 16)));
            lines.push_back(HexLine(fmt::format("{:04X} 00 {}", address & 0xFFFF, ToHex(data))));
        }
    }
    lines.push_back(HexEnd);
    return lines;
}

inline Bytes RandomBytes(std::size_t count, unsigned seed) {
    // The standard fixes this generator's sequence, so a seed gives the same bytes on every
    // platform.
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

} // namespace zavvo
