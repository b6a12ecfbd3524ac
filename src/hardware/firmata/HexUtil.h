#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Bytes as two hexadecimal digits each, written in upper case.
namespace zavvo::HexUtil {

std::string ByteArrayToHexString(std::span<const std::uint8_t> bytes);
std::string ByteToHexString(std::uint8_t byte);
/// Takes either case. Throws std::invalid_argument on an odd length or any other character.
std::vector<std::uint8_t> HexStringToByteArray(std::string_view hex);

} // namespace zavvo::HexUtil
