/*
 * Feeds HexFileReader lines and small files, then checks the memory image it parses or the exact
 * text of the exception it throws. Records come mostly from HexLine, which fills in count and
 * checksum, so a row can be wrong in just the field it is about; rows with a bad count, digit or
 * checksum are spelled out by hand. The reader is built from lines or a path together with a
 * memory size, and Parse then yields a MemoryBlock whose cells carry an address, a value and a
 * Modified flag.
 */
#include "hardware/hex/HexFileReader.h"

#include "hardware/HexText.h"
#include "support/TemporaryFolder.h"

#include <fstream>

#include <gmock/gmock.h>

namespace zavvo::IntelHex {

using testing::StrEq;
using testing::ThrowsMessage;
using Lines = std::vector<std::string>;

TEST(HexFileReader, BuildsTheImageFromEveryKindOfRecord) {
    // The second record overwrites the CD at 0x11 with EE. Segment 0x0100 puts offset 2 at 0x1002,
    // and linear base 0x0001 then replaces that segment, so 0x22 lands at 0x10000 and not at
    // 0x11000. That last record follows the end marker and still counts.
    const Lines lines = {
        ":02001000abcd76",           HexLine("0011 00 EE"),       HexLine("0000 02 0100"), HexLine("0002 00 11"),
        HexLine("0000 03 12345678"), HexLine("0000 05 89ABCDEF"), ":020000040001F9",       HexEnd,
        HexLine("0000 00 22")};
    // 0x10001 bytes make 0x10000 the highest address that fits.
    const MemoryBlock block = HexFileReader(lines, 0x10001).Parse();

    std::map<int, int> written;
    for (const MemoryCell& cell : block.Cells) {
        // An untouched cell that is not blank 0xFF is collected too, so a stray value would show
        // up as an extra entry.
        if (cell.Modified || cell.Value != 0xFF)
            written[cell.Address] = cell.Value;
    }
    EXPECT_EQ(written, (std::map<int, int>{{0x10, 0xAB}, {0x11, 0xEE}, {0x1002, 0x11}, {0x10000, 0x22}}));
    EXPECT_EQ(block.HighestModifiedOffset(), 0x10000);
    EXPECT_EQ(std::tuple(block.CS, block.IP, block.EIP), std::tuple(0x1234, 0x5678, 0x89ABCDEFu));
    EXPECT_EQ(block.Cells[0x10].ToString(), "MemoryCell : 00000010 Value: AB (modified = True)");
    // With no data record at all the highest offset is -1, which keeps it apart from an image
    // whose one byte is at 0.
    EXPECT_EQ(HexFileReader(Lines{HexEnd}, 16).Parse().HighestModifiedOffset(), -1);
}

TEST(HexFileReader, SaysWhatIsWrongWithAFile) {
    const std::string record = " -- record IntelHex.Model.IntelHexRecord!";
    // The memory is 16 bytes: two bytes from 0x000F fill position 15 and fail at 16. Linear base
    // 0x8000 shifted up by 16 bits is 0x80000000, which shows as a negative 32-bit position. The
    // record of type 6 has a correct checksum, so its type alone is at fault.
    const std::pair<Lines, std::string> cases[] = {
        {{HexEnd, ""}, "Line '' is too short!"},
        {{";00000001FF"}, "Illegal line start character (';00000001FF'!"},
        {{":-0000001FF"}, "Unable to extract byte count for '-0'."},
        {{":00000001FF "}, "Line ':00000001FF ' does not have required record length of 11!"},
        {{":000x0001FF"}, "Unable to extract address for '0x00'."},
        {{":000000 1FF"}, "Unable to extract record type for ' 1'."},
        {{":00000006FA"}, "Invalid record type value: '6'!"},
        {{":02000000AB1G00"}, "Unable to extract bytes for 'AB1G'."},
        {{":00000001F?"}, "Unable to extract checksum for 'F?'."},
        {{":00000101FF"}, "Checksum for line :00000101FF is incorrect!"},
        {{HexLine("0001 01")}, "Address should equal zero in EOF." + record},
        {{HexLine("0000 01 00")}, "Byte count should be zero in EOF." + record},
        {{HexLine("0000 02 01")}, "Byte count should be 2." + record},
        {{HexLine("0000 05 01")}, "Byte count should be 4." + record},
        {{HexLine("0001 03 00000000")}, "Address should be zero." + record},
        {{HexLine("000F 00 0102")}, "Trying to write to position 16 outside of memory boundaries (16)!"},
        {{HexLine("0000 04 8000"), HexLine("0000 00 01")},
         "Trying to write to position -2147483648 outside of memory boundaries (16)!"},
        {{HexLine("0000 00 01")}, "No EndOfFile marker found!"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { HexFileReader(row.first, 16).Parse(); }, ThrowsMessage<FormatError>(StrEq(row.second)));
}

TEST(HexFileReader, ReadsFilesWithAnyLineEndAndRefusesBadArguments) {
    const TemporaryFolder folder;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader opens it. The three lines end in CR LF, a lone CR and a lone LF.
    std::ofstream(folder / "a.hex") << HexLine("0000 00 01") << "\r\n"
                                    << HexLine("0001 00 02") << "\r" << HexEnd << "\n";
    EXPECT_EQ(HexFileReader(folder / "a.hex", 16).Parse().HighestModifiedOffset(), 1);

    EXPECT_THAT([&] { HexFileReader(folder / "b.hex", 16); },
                ThrowsMessage<std::invalid_argument>(testing::EndsWith("b.hex does not exist!")));
    // Both arguments are bad here; the message shows that the contents are checked before the
    // size.
    EXPECT_THAT([] { HexFileReader(Lines{}, 0); },
                ThrowsMessage<std::invalid_argument>(StrEq("Hex file contents can not be empty!")));
    EXPECT_THAT([] { HexFileReader(Lines{HexEnd}, 0); },
                ThrowsMessage<std::invalid_argument>(StrEq("Memory size must be greater than zero!")));
}

TEST(HexFileReader, RefusesRandomBytesAndAnyDamagedCharacter) {
    const std::string good = HexLine("0000 00 0123456789");
    for (unsigned seed = 0; seed < 1000; ++seed) {
        // Lengths run from 2 to 41 bytes. Two is the least that works, because noise[0] and
        // noise[1] also choose the damage below.
        const Bytes noise = RandomBytes(2 + seed % 40, seed);
        const Lines random = {std::string(noise.begin(), noise.end()), HexEnd};
        EXPECT_THROW(HexFileReader(random, 16).Parse(), FormatError);

        Lines damaged = {good, HexEnd};
        char& victim = damaged[0][noise[0] % good.size()];
        // The exchange puts the new character in place and returns the old one. If they differ
        // only in case the record still means the same, so such a draw is skipped. Any other hex
        // digit changes one byte and so breaks the checksum or the length.
        if (std::toupper(noise[1]) != std::exchange(victim, static_cast<char>(noise[1]))) {
            EXPECT_THROW(HexFileReader(damaged, 16).Parse(), FormatError) << damaged[0];
        }
    }
}

} // namespace zavvo::IntelHex
