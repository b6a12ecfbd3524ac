/*
 * Converts between bytes and hexadecimal text, two digits a byte, so that 0x0A, 0xFF and "0AFF"
 * stand for each other.
 */
#include "hardware/firmata/HexUtil.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace zavvo::HexUtil {

std::string ByteArrayToHexString(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::string ByteToHexString(std::uint8_t byte) {
    return ByteArrayToHexString({&byte, 1});
}

std::vector<std::uint8_t> HexStringToByteArray(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const char* first = hex.data() + at;
        // The length test comes first, so a lone last digit is never read past. Checking where
        // parsing stopped rejects "1G", which ends after one digit.
        if (at + 2 > hex.size() || std::from_chars(first, first + 2, bytes.emplace_back(), 16).ptr != first + 2)
            throw std::invalid_argument(fmt::format("'{}' is not a row of hexadecimal bytes", hex));
    }
    return bytes;
}

} // namespace zavvo::HexUtil
