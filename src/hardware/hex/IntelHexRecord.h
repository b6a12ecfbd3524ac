#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zavvo::IntelHex {

/// Anything wrong that is found while reading a HEX file.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RecordType {
    Data,
    EndOfFile,
    ExtendedSegmentAddress,
    StartSegmentAddress,
    ExtendedLinearAddress,
    StartLinearAddress
};

/// One line of an Intel HEX file.
struct IntelHexRecord {
    IntelHex::RecordType RecordType{};
    int ByteCount = 0;
    int Address = 0; ///< 16 bits, counted from the current base.
    std::vector<std::uint8_t> Bytes;
    int CheckSum = 0;
};

} // namespace zavvo::IntelHex
