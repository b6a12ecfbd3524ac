#pragma once

#include "hardware/hex/IntelHexRecord.h"

#include <string_view>

namespace zavvo::IntelHex::HexFileLineParser {

constexpr char Colon = ':';

/// Parses and checks one line, given without its line end. Throws FormatError.
IntelHexRecord ParseLine(std::string_view line);

} // namespace zavvo::IntelHex::HexFileLineParser
