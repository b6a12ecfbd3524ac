#pragma once

#include "hardware/hex/IntelHexRecord.h"
#include "hardware/hex/MemoryBlock.h"

#include <filesystem>
#include <span>

namespace zavvo::IntelHex {

/// Turns an Intel HEX file into a memory image. Constructors throw std::invalid_argument, reading throws FormatError.
class HexFileReader {
public:
    HexFileReader(const std::filesystem::path& fileName, int memorySize);
    HexFileReader(std::vector<std::string> hexFileContents, int memorySize);

    MemoryBlock Parse() const { return ReadHexFile(lines, memorySize); }

    static MemoryBlock ReadHexFile(std::span<const std::string> hexRecordLines, int memorySize);
    /// The lines of a text file without their ends (LF, CR LF or CR). Throws std::system_error.
    static std::vector<std::string> ReadLines(const std::filesystem::path& fileName);

private:
    std::vector<std::string> lines;
    int memorySize;
};

} // namespace zavvo::IntelHex
