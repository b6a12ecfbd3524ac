/*
 * Uploads images through SketchUploader to simulated devices and checks the error text, the bytes
 * the device heard and what its flash holds afterwards. Three kinds of device stand at the far
 * end: SimulatedBoard runs a real bootloader, MicroModel imitates one for the Micro, and a bare
 * SerialPeer gives scripted answers to provoke failures. Each test plugs its device into a
 * SimulatedSerialSystem before it calls Upload, which is handed just the port's name. TakeHeard
 * empties the record, so a second call sees only what was sent after the first.
 */
#include "hardware/uploader/SketchUploader.h"

#include "hardware/HexText.h"
#include "hardware/hex/HexFileReader.h"
#include "hardware/simulation/SimulatedBoard.h"
#include "hardware/simulation/SimulatedSerialSystem.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace zavvo::Uploader {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string Port = "/dev/ttyACM0";

/// The message with which the upload fails; empty when it succeeds.
std::string Upload(ArduinoModel model, const std::vector<std::string>& lines, const std::string& port = Port) {
    // Exceptions are reduced to their text, so an error without one would pass for success.
    try {
        SketchUploader({.PortName = port, .ArduinoModel = model}).UploadSketch(lines);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The run must lie wholly inside the span, as subspan does not check. SimulatedBoard's Flash ends
// where the bootloader starts.
bool Holds(std::span<const std::uint8_t> flash, const HexRun& run) {
    return std::ranges::equal(flash.subspan(run.address, run.bytes.size()), run.bytes);
}

std::vector<std::string> Firmware() {
    return IntelHex::HexFileReader::ReadLines(SimulatedBoard::FirmwareFile());
}

// The board is declared first and therefore outlives the system it is plugged into.
struct UnoUpload : testing::Test {
    UnoUpload() { system.Plug(Port, board); }

    SimulatedBoard board;
    SimulatedSerialSystem system;
    LogCapture log;
};

/// An AVR109 bootloader on a chip with its own USB port, which changes its name when touched at 1200 baud.
struct MicroModel final : SerialPeer {
    explicit MicroModel(SimulatedSerialSystem& system) : system(system) { system.Plug(Port, *this); }

    // Closing the port after opening it at 1200 baud is the touch: the old port goes and this same
    // object appears under each name in bootloaderPorts. No name means that the board never
    // returns, two that the choice is ambiguous. A close at any other rate, such as 57600, changes
    // nothing.
    void OnClosed() override {
        if (baudRate != 1200)
            return;
        system.Remove(Port);
        for (const std::string& name : bootloaderPorts)
            system.Plug(name, *this);
    }

    // Takes each write as one whole command that starts with its letter. 'A' sets an address that
    // neither 'B' nor 'g' moves on, so an uploader that counts on it advancing would read and
    // write the wrong block.
    void Receive(std::span<const std::uint8_t> request) override {
        const char command = static_cast<char>(request[0]);
        // The two bytes after the letter, high byte first, are a word address for 'A' and a length
        // in bytes for 'B' and 'g'. "41 08 00" gives 0x0800 and so byte address 0x1000.
        const int number = request.size() >= 3 ? request[1] << 8 | request[2] : 0;
        if (command == 'A')
            address = 2 * number;
        // The data follow the letter, two length bytes and the 'F'. A protected board drops them
        // but still answers 0D, so only reading back reveals it.
        if (command == 'B' && request[3] == 'F' && !writeProtected)
            std::ranges::copy(request.subspan(4, number), flash.begin() + address);

        // A scripted answer goes before the built-in ones, which lets a test spoil 'g' or 'B' as
        // well. The write above has been done by then.
        if (answers.contains(command))
            Say(answers[command]);
        else if (command == 'g')
            Say(std::span(flash).subspan(address, number));
        else
            Say("0D");
    }

    SimulatedSerialSystem& system;
    std::vector<std::string> bootloaderPorts = {"/dev/ttyACM1"};
    // The signature is sent last byte first: 87 95 1E stands for 1e-95-87.
    std::map<char, std::string> answers = {{'s', "87 95 1E"}, {'S', "41 56 52 42 4F 4F 54"},
                                           {'V', "31 30"},    {'p', "53"},
                                           {'b', "59 00 80"}, {'t', "44 00"}};
    Bytes flash = Bytes(32768, 0xFF);
    int address = 0;
    bool writeProtected = false;
};

} // namespace

TEST_F(UnoUpload, FlashesOurFirmwareThroughOptibootAndItStarts) {
    SketchUploader({.FileName = SimulatedBoard::FirmwareFile(), .PortName = Port}).UploadSketch();

    // A second board gets the same file straight into its flash, as the measure for the uploaded
    // one.
    SimulatedBoard expected;
    expected.InstallFirmware();
    EXPECT_TRUE(std::ranges::equal(board.Flash(), expected.Flash()));
    EXPECT_THAT(board.TakeHeard(),
                StartsWith("30 20 75 20 42 86 00 00 01 01 01 01 03 FF FF FF FF 00 80 04 00 00 00 80 00 20 50 20"));

    // The board passes on bytes only while its port is open at a matching rate, so the port has to
    // stay in scope. No one reads from it, which leaves all the firmware says in output: first
    // Firmata's version report, 2.5, then its firmware report.
    const auto port = system.Open({.PortName = Port, .BaudRate = 57600});
    system.Run(2s);
    EXPECT_THAT(ToHex(Bytes(board.output.begin(), board.output.end())), StartsWith("F9 02 05 F0 79 02 05"));
}

TEST_F(UnoUpload, WritesOnlyThePagesThatTheFileChanges) {
    const HexRun held{0x100, RandomBytes(128, 1)};
    const HexRun untouched{0x180, RandomBytes(128, 2)};
    for (const HexRun& run : {held, untouched})
        std::ranges::copy(run.bytes, board.Flash().begin() + run.address);
    // This byte shares the page of 0x1F80 but is not in the file. It must end up as 0xFF, because
    // a changed page is written whole, with blanks where the file has nothing.
    board.Flash()[0x1F81] = 0;

    // The port's name is matched without regard to case.
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, HexFile({held, {0x1F80, {0x42}}}), "/DEV/ttyacm0"), "");
    // Addresses go out in words, low byte first: 80 00 is 0x0080 and so byte 0x100, C0 0F is
    // 0x0FC0 and so 0x1F80. The first page is read and found equal, so no write follows; the
    // second is read, addressed again and written.
    EXPECT_THAT(board.TakeHeard(), HasSubstr("50 20 55 80 00 20 74 00 80 46 20 55 C0 0F 20 74 00 80 46 20 "
                                             "55 C0 0F 20 64 00 80 46 42 FF"));
    EXPECT_TRUE(Holds(board.Flash(), held));
    EXPECT_TRUE(Holds(board.Flash(), untouched));
    EXPECT_TRUE(Holds(board.Flash(), {0x1F80, {0x42, 0xFF}}));
}

TEST_F(UnoUpload, ReadsEachWrittenPageOnceToVerifyIt) {
    // The first page is read to see whether the board holds the file already; from the first that differs on, each
    // page is written and then read back.
    const HexRun image{0x200, RandomBytes(3 * 128, 7)};
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, HexFile({image})), "");
    EXPECT_TRUE(Holds(board.Flash(), image));
    const std::string heard = board.TakeHeard();
    const auto count = [&](const std::string& request) {
        int found = 0;
        for (std::size_t at = heard.find(request); at != std::string::npos; at = heard.find(request, at + 1))
            ++found;
        return found;
    };
    // Three pages take three writes, and four reads: one to compare at 0x200 and three to verify.
    // Comparing every page before its write would take six.
    EXPECT_EQ(count("64 00 80 46"), 3);
    EXPECT_EQ(count("74 00 80 46 20"), 4);
}

TEST_F(UnoUpload, IsNotMisledByWhatTheBoardSaidBeforeItsReset) {
    // The noise goes straight into output, past the chip and its baud rate, during the first 250
    // ms. An upload that took it for an answer would fail.
    system.onTimePassed = [&] {
        if (system.Now() <= 250ms)
            board.Say("E0 14 01 E1 7F 07");
    };
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, HexFile({{0x100, {1, 2}}})), "");
}

TEST_F(UnoUpload, ACablePulledInMidUploadEndsInAMessage) {
    system.onTimePassed = [&] {
        // 500 bytes are more than the opening exchange takes, so the cable goes while pages are
        // under way.
        if (board.heard.size() > 500)
            system.Remove(Port);
    };
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, Firmware()), "The connection to /dev/ttyACM0 was lost.");
    EXPECT_FALSE(board.isOpen);
}

TEST_F(UnoUpload, RefusesWhatItCannotDoAndLeavesThePortClosed) {
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, Firmware(), "HC-05"), "Specified COM port name 'HC-05' is not valid.");
    EXPECT_EQ(Upload(static_cast<ArduinoModel>(7), Firmware()), "Unsupported model: 7!");
    EXPECT_THROW(SketchUploader({.FileName = "/no/such.hex", .PortName = Port}).UploadSketch(), std::system_error);
    // baudRate is set when the port is opened, so 0 shows that all three calls gave up before
    // that.
    EXPECT_EQ(board.baudRate, 0);

    EXPECT_EQ(Upload(ArduinoModel::UnoR3, {":00000001FE"}), "Checksum for line :00000001FE is incorrect!");
    // A Nano's baud rate.
    EXPECT_EQ(Upload(ArduinoModel::NanoR3, Firmware()), "Unable to establish sync after 20 retries.");
    // A port left open here would make the last check below report busy for the wrong reason.
    ASSERT_FALSE(board.isOpen);

    // Holds the port open until the test ends, so the uploader finds it taken.
    const auto otherProgram = system.Open({.PortName = Port});
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, Firmware()),
              "Unable to open serial port /dev/ttyACM0 - Device or resource busy.");
}

TEST(Upload, RefusesAnImageThatReachesTheBootloaderOrHoldsNothingBeforeSendingAByte) {
    struct Case {
        ArduinoModel model;
        std::vector<std::string> file;
        std::string message;
    };
    // Three bytes from address - 2 put just the last one on the bootloader's first byte: for
    // 0x7E00 they lie at 0x7DFE, 0x7DFF and 0x7E00.
    const auto reaching = [](int address) { return HexFile({{address - 2, {1, 2, 3}}}); };
    const std::string empty = "The HEX file holds no bytes to write!";
    const Case cases[] = {
        {ArduinoModel::UnoR3, reaching(0x7E00), "The image reaches 0x7E00, where the bootloader starts!"},
        {ArduinoModel::NanoR3, reaching(0x7800), "The image reaches 0x7800, where the bootloader starts!"},
        {ArduinoModel::Micro, reaching(0x7000), "The image reaches 0x7000, where the bootloader starts!"},
        {ArduinoModel::Mega2560, reaching(0x3E000), "The image reaches 0x3E000, where the bootloader starts!"},
        {ArduinoModel::UnoR3, {HexEnd}, empty},
        {ArduinoModel::Mega2560, {HexLine("0000 04 0001"), HexLine("0000 00"), HexEnd}, empty},
    };
    for (const Case& row : cases) {
        // With no onReceive this peer answers nothing. An empty record and a baud rate of 0
        // together show that the port was not even opened.
        SerialPeer board;
        SimulatedSerialSystem system;
        system.Plug(Port, board);
        EXPECT_EQ(Upload(row.model, row.file), row.message) << row.file.front();
        EXPECT_EQ(board.TakeHeard(), "") << row.file.front();
        EXPECT_EQ(board.baudRate, 0);
    }
}

TEST_F(UnoUpload, WritesUpToTheBootloaderAndLeavesItWorking) {
    const HexRun last{0x7E00 - 128, RandomBytes(128, 6)};
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, HexFile({last})), "");
    EXPECT_TRUE(Holds(board.Flash(), last));
    // The second upload succeeds only if the bootloader right above the page just written still
    // works.
    EXPECT_EQ(Upload(ArduinoModel::UnoR3, HexFile({{0, {1}}})), "");
}

TEST(Stk500v1, RetriesOrNamesTheStepThatFailed) {
    struct Case {
        int command;
        std::vector<std::string> answers; ///< In turn, the last one for ever.
        std::string message;
    };
    const std::string erasedPage = ToHex(Bytes(128, 0xFF));
    // Each row replaces the answers to one command and leaves the rest of the upload healthy. In
    // this protocol 14 means in sync, 10 means done and 15 means no sync. An empty message marks a
    // row in which the upload recovers or accepts the answer.
    const Case cases[] = {
        {0x30, {"", "00", "14 10"}, ""},
        {0x30, {"14 11"}, "Unable to establish sync."},
        {0x75, {"15", "14 1E 95 0F 10"}, ""},
        {0x75, {"15"}, "Unable to establish sync after 20 retries."},
        {0x75, {"14 1E 95"}, "Unable to check device signature!"},
        {0x75, {"14 1E 94 0B 10"}, "Unexpected device signature - found '1E-94-0B'- expected '1e-95-0f'."},
        {0x42, {"14 11"}, "Unable to set device programming parameters!"},
        {0x50, {"14"}, ""},
        {0x50, {"14 13"}, "Unable to enable programming mode on the device!"},
        {0x55, {"14"}, "LoadAddress failed with result -1!"},
        {0x55,
         {""},
         "Unable to acquire sync in SendWithSyncRetry for request of type "
         "Uploader.Protocols.STK500v1.Messages.LoadAddressRequest!"},
        {0x64, {"14 11"}, "Write at offset 128 failed!"},
        {0x74, {"14 00 10"}, "Execute read page failed!"},
        {0x74, {"14" + erasedPage + "10"}, "Difference encountered during verification, write failed!"},
        {0x51, {"14 11"}, "Unable to leave programming mode on the device!"},
    };
    for (const Case& row : cases) {
        // The first page read is blank and so differs from the file, which forces a write; later
        // reads start with 00, as the image does, and pass verification.
        std::map<int, std::vector<std::string>> answers = {
            {0x75, {"14 1E 95 0F 10"}}, {0x74, {"14" + erasedPage + "10", "14 00" + erasedPage.substr(2) + "10"}}};
        answers[row.command] = row.answers;
        SerialPeer board;
        board.onReceive = [&](const Bytes& request) {
            // A command without an entry gets an empty list here and with it the plain "14 10".
            auto& turns = answers[request[0]];
            board.Say(turns.empty() ? "14 10" : turns.front());
            // The last answer is kept, so a row with a single answer repeats it through all
            // retries.
            if (turns.size() > 1)
                turns.erase(turns.begin());
        };
        SimulatedSerialSystem system;
        system.Plug(Port, board);
        EXPECT_EQ(Upload(ArduinoModel::UnoR3, HexFile({{128, {0}}})), row.message) << row.answers[0];
        EXPECT_FALSE(board.isOpen);
    }
}

TEST(Stk500v1, VerifyingOnceStillCatchesAPageThatWasWrittenWrong) {
    // A bootloader whose flash keeps one bit of the third page stuck.
    Bytes flash(0x7E00, 0xFF);
    int address = 0;
    SerialPeer board;
    board.onReceive = [&](const Bytes& request) {
        if (request[0] == 0x55)
            address = 2 * (request[1] | request[2] << 8);
        if (request[0] == 0x64) {
            std::ranges::copy(std::span(request).subspan(4, 128), flash.begin() + address);
            // Address 256 is the first byte of the third 128-byte page. Its lowest bit reads back
            // as 1 whatever was written.
            flash[address] |= address == 256 ? 1 : 0;
        }
        board.Say(request[0] == 0x75   ? "14 1E 95 0F 10"
                  : request[0] == 0x74 ? "14" + ToHex(std::span(flash).subspan(address, 128)) + "10"
                                       : "14 10");
    };
    SimulatedSerialSystem system;
    system.Plug(Port, board);
    HexRun image{0, RandomBytes(3 * 128, 8)};
    // The image has to want a 0 in that bit, or the stuck 1 could match the random data and the
    // upload would pass.
    image.bytes[256] &= 0xFE;

    EXPECT_EQ(Upload(ArduinoModel::UnoR3, HexFile({image})),
              "Difference encountered during verification, write failed!");
    // Word address 0x0080 is byte 256, and the write follows it at once with no read between. The
    // fault can therefore only have come out when the page was read back.
    EXPECT_THAT(board.TakeHeard(), HasSubstr("55 80 00 20 64 00 80 46"));
}

TEST(MegaUpload, WritesAndVerifiesAnImageThatReachesPast128K) {
    SimulatedBoard board(SimulatedBoard::Model::Mega2560);
    SimulatedSerialSystem system;
    system.Plug(Port, board);
    // The program is a loop in place.
    const HexRun start{0, FromHex("FF CF")};
    // 700 bytes from 0x1FF00 end at 0x201BB, beyond 0x20000, where a word address no longer fits
    // in 16 bits.
    const HexRun across{0x1FF00, RandomBytes(700, 3)};

    EXPECT_EQ(Upload(ArduinoModel::Mega2560, HexFile({start, across})), "");
    EXPECT_TRUE(Holds(board.Flash(), start));
    EXPECT_TRUE(Holds(board.Flash(), across));
}

TEST(MegaUpload, KeepsThePagesBeforeAChangedOne) {
    SimulatedBoard board(SimulatedBoard::Model::Mega2560);
    SimulatedSerialSystem system;
    system.Plug(Port, board);
    HexRun image{0, RandomBytes(1024, 4)};
    // The first two bytes become a jump to itself, so the chip does not run random bytes once the
    // bootloader starts the program.
    std::ranges::copy(FromHex("FF CF"), image.bytes.begin());
    std::ranges::copy(image.bytes, board.Flash().begin());

    EXPECT_EQ(Upload(ArduinoModel::Mega2560, HexFile({image})), "");
    EXPECT_THAT(board.TakeHeard(), Not(HasSubstr("0E 13 01 00 C1")));

    // Byte 600 lies in the third 256-byte page, 512 to 767, with two equal pages before it.
    image.bytes[600] ^= 0xFF;
    EXPECT_EQ(Upload(ArduinoModel::Mega2560, HexFile({image})), "");
    EXPECT_THAT(board.TakeHeard(), HasSubstr("0E 13 01 00 C1 0A 40 4C 00 00 00"));
    EXPECT_TRUE(Holds(board.Flash(), image));
}

TEST(Stk500v2, TakesADamagedFrameForAMissingAnswer) {
    struct Case {
        int command;
        std::string body;
        int damagedByte; ///< Of the frame; -1 for none.
        std::string message;
    };
    const std::string signOn = "01 00 08 41 56 52 49 53 50 5F 32";
    const std::string noSync = "Unable to establish sync after 20 retries.";
    // Byte 0 of a frame is the start mark, 1 the sequence number, 2 and 3 the size, 4 the token, 5
    // the command and 6 the status. Damage to any of those checked must count as no valid answer.
    const Case cases[] = {
        {0x01, signOn, 0, noSync},
        {0x01, signOn, 1, noSync},
        {0x01, signOn, 2, noSync},
        {0x01, signOn, 4, noSync},
        {0x01, "01 00 FF 41 42", -1, "Unexpected device signature - found 'AB'- expected 'AVRISP_2'."},
        {0x10, "10 00", 6, "Unable to enable programming mode on the device!"},
        {0x06, "06 C0", -1, "Unable to execute load address!"},
        {0x14, "14 00 FF 00", -1, "Executing read page request failed!"},
        {0x13, "13", -1, "Executing write page request at offset 0 failed!"},
    };
    for (const Case& row : cases) {
        // The write command 0x13 has no healthy answer here, because every row fails at that step
        // or earlier.
        std::map<int, std::string> bodies = {
            {0x01, signOn}, {0x10, "10 00"}, {0x06, "06 00"}, {0x14, "14 00" + ToHex(Bytes(257, 0))}};
        bodies[row.command] = row.body;
        SerialPeer board;
        board.onReceive = [&](const Bytes& request) {
            EXPECT_NE(request[1], 0);
            const std::string& body = bodies[request[5]];
            Bytes frame = FromHex(fmt::format("1B {:02X} {:04X} 0E {}", request[1], FromHex(body).size(), body));
            if (request[5] == row.command && row.damagedByte >= 0)
                frame[row.damagedByte] ^= 0x40;
            // The checksum is computed after the damage, so in a header row it fits and only the
            // check of that field can reject the frame. For a damaged body it starts from 1
            // instead of 0 and comes out wrong by one bit.
            const bool wrongChecksum = request[5] == row.command && row.damagedByte > 4;
            frame.push_back(std::accumulate(frame.begin(), frame.end(), int(wrongChecksum), std::bit_xor()));
            // Replaces what is still unread, so the rest of a rejected frame cannot run into the
            // next answer.
            board.output.assign(frame.begin(), frame.end());
        };
        SimulatedSerialSystem system;
        system.Plug(Port, board);
        EXPECT_EQ(Upload(ArduinoModel::Mega2560, HexFile({{0, {1}}})), row.message) << row.damagedByte;
    }
}

TEST(MicroUpload, FollowsTheBootloaderToItsNewPort) {
    SimulatedSerialSystem system;
    MicroModel board(system);
    const HexRun image{0x1000, RandomBytes(300, 5)};

    EXPECT_EQ(Upload(ArduinoModel::Micro, HexFile({image})), "");
    EXPECT_TRUE(Holds(board.flash, image));
    // The last opening was at 57600 and came after the touch at 1200, which shows that the upload
    // went on at the new port.
    EXPECT_EQ(board.baudRate, 57600);
    EXPECT_FALSE(board.isOpen);
    EXPECT_THAT(board.TakeHeard(), AllOf(StartsWith("73 53 56 70 62 74 54 44 50 41 08 00 67"), EndsWith("4C 45")));
}

TEST(MicroUpload, NamesTheStepThatFailed) {
    const auto answering = [](char command, std::string answer) {
        // Captures by value, since command and answer are gone by the time the loop below calls
        // this.
        return [=](MicroModel& board) { board.answers[command] = answer; };
    };
    const std::string noPort = "No (unambiguous) virtual COM port detected (after 1000ms).";
    const std::pair<std::function<void(MicroModel&)>, std::string> cases[] = {
        {[](MicroModel& board) { board.bootloaderPorts.clear(); }, noPort},
        {[](MicroModel& board) { board.bootloaderPorts.push_back("/dev/ttyACM2"); }, noPort},
        {answering('s', "1E 95 87"), "Unexpected device signature - found '87-95-1E'- expected '1e-95-87'."},
        {answering('S', "41"), "Unable to retrieve software identifier!"},
        {answering('b', "4E 00 00"), "Block support is not supported!"},
        {answering('t', "44"), "Unable to retrieve supported device codes!"},
        {answering('g', "FF"), "Unable to execute read page!"},
        {answering('B', "3F"), "Unable to execute write page!"},
        {[](MicroModel& board) { board.writeProtected = true; },
         "Difference encountered during verification, write failed!"},
        {answering('E', ""), "Unable to exit boot loader!"},
    };
    for (const auto& [spoil, message] : cases) {
        SimulatedSerialSystem system;
        MicroModel board(system);
        // Must come after the board is built and before the upload, which is when the changed
        // answers and ports are used.
        spoil(board);
        EXPECT_EQ(Upload(ArduinoModel::Micro, HexFile({{0, {1}}})), message);
        EXPECT_FALSE(board.isOpen);
    }
}

} // namespace zavvo::Uploader
