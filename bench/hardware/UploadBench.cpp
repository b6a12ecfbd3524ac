/*
 * Times an upload to a simulated board by our uploader and by avrdude, over the same
 * pseudo-terminal. A background thread holds the master end: it passes arriving bytes to the
 * board, runs the board for the real time that has gone by, and writes back its answers. The
 * uploader or avrdude opens the other end by its path, as it would a serial port. Each round must
 * put in a fresh board just before the upload, while its bootloader still listens.
 */
#include "hardware/HexText.h"
#include "hardware/simulation/SimulatedBoard.h"
#include "hardware/uploader/SketchUploader.h"
#include "platform/serial/SerialSystem.h"
#include "platform/serial/SystemSerialPort.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace zavvo {
namespace {

using namespace std::chrono;

/// A simulated Uno behind a pseudo-terminal, run in step with the real clock, so that our uploader and avrdude can
/// both be timed on the same line. A pseudo-terminal has no reset line: the board is reset before each upload, and
/// its bootloader listens for a second.
class BoardOnATerminal {
public:
    BoardOnATerminal() {
        int slave = -1;
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            throw std::runtime_error("No pseudo-terminal");
        path = name;
        // Kept open, so that the terminal outlives each program's closing of it.
        keptSlave = slave;
        // Without this, read would wait for data in Serve with the mutex held, and neither
        // FreshBoard nor the board's clock could go on.
        fcntl(master, F_SETFL, O_NONBLOCK);
        // Started last, as Serve uses the master end at once.
        thread = std::thread([this] { Serve(); });
    }
    ~BoardOnATerminal() {
        // The thread must have ended before the descriptors that it uses are closed.
        stop = true;
        thread.join();
        close(master);
        close(keptSlave);
    }

    void FreshBoard() {
        // Serve uses the board on its own thread, so the board is replaced and set up under the
        // lock.
        const std::scoped_lock lock(mutex);
        board = std::make_unique<SimulatedBoard>();
        board->isOpen = true;
        board->baudRate = 115200;
        board->Reset();
    }

    std::string path;

private:
    void Serve() {
        auto last = steady_clock::now();
        std::uint8_t buffer[512];
        while (!stop) {
            // The sleep comes before the lock is taken, which leaves FreshBoard time to get it.
            std::this_thread::sleep_for(200us);
            const std::scoped_lock lock(mutex);
            // Reads until nothing is left. Bytes that come while there is no board are dropped.
            for (ssize_t count; (count = read(master, buffer, sizeof buffer)) > 0;) {
                if (board)
                    board->Receive({buffer, static_cast<std::size_t>(count)});
            }
            const auto now = steady_clock::now();
            if (board) {
                // The board gets the measured time, not the 200 µs asked for, so a sleep that
                // lasts 350 µs still leaves it in step with the clock.
                board->Run(duration_cast<microseconds>(now - last));
                const Bytes said(board->output.begin(), board->output.end());
                board->output.clear();
                // A write may take only part of the bytes, or fail when the terminal is full; a
                // failure counts as 0 and the rest is tried again.
                for (std::size_t written = 0; written < said.size();) {
                    const ssize_t count = write(master, said.data() + written, said.size() - written);
                    written += count > 0 ? static_cast<std::size_t>(count) : 0;
                }
            }
            // Moved on even without a board, so that a new one is not run through the idle time
            // before it came.
            last = now;
        }
    }

    int master = -1;
    int keptSlave = -1;
    std::mutex mutex;
    // Null until the first FreshBoard; guarded by the mutex.
    std::unique_ptr<SimulatedBoard> board;
    // Atomic, because Serve reads it without the lock.
    std::atomic<bool> stop = false;
    std::thread thread;
};

/// The machine's ports, with the pseudo-terminal among them.
class TerminalSystem final : public SerialSystem {
public:
    // Puts itself in place of the current system and keeps that one, which the destructor puts
    // back. It must therefore outlive the uploads that look for ports.
    explicit TerminalSystem(std::string path) : path(std::move(path)), previous(Replace(this)) {}
    ~TerminalSystem() override { Replace(previous); }

    std::vector<std::string> PortNames() override { return {path}; }
    std::unique_ptr<SerialPort> Open(const SerialPortConfig& config) override { return OpenSystemSerialPort(config); }
    void Sleep(milliseconds time) override { std::this_thread::sleep_for(time); }
    void EnableBluetooth() override {}
    std::vector<std::string> PairedDeviceNames() override { return {}; }
    std::unique_ptr<SerialLink> ConnectPaired(const std::string&, bool, bool) override { return nullptr; }

private:
    std::string path;
    SerialSystem* previous;
};

/// Our firmware, of 5.4 KB, or a program that fills the flash below the bootloader.
std::filesystem::path Firmware(bool full) {
    if (!full)
        return SimulatedBoard::FirmwareFile();
    const auto file = std::filesystem::temp_directory_path() / "zavvo-full-flash.hex";
    std::ofstream out(file);
    // 0x7E00 is 32,256 bytes: the Uno's 32,768 less 512 for the bootloader.
    for (const std::string& line : HexFile({{0, RandomBytes(0x7E00, 1)}}))
        out << line << '\n';
    return file;
}

BoardOnATerminal& Terminal() {
    // Made at first use and shared by both benchmarks, so there is one terminal and one thread
    // until the program ends.
    static BoardOnATerminal terminal;
    return terminal;
}

void UploadToAnUno(benchmark::State& state) {
    const auto file = Firmware(state.range(0) != 0);
    BoardOnATerminal& terminal = Terminal();
    const TerminalSystem system(terminal.path);
    for (auto _ : state) {
        terminal.FreshBoard();
        Uploader::SketchUploader({.FileName = file, .PortName = terminal.path}).UploadSketch();
    }
}

void AvrdudeToAnUno(benchmark::State& state) {
    const auto file = Firmware(state.range(0) != 0);
    BoardOnATerminal& terminal = Terminal();
    // -D leaves out the erasing of the whole chip, and the final i names the Intel HEX format.
    // avrdude opens the path itself, so no TerminalSystem is needed here.
    const std::string command =
        fmt::format("avrdude -q -q -p m328p -c arduino -b 115200 -D -P {} -U flash:w:{}:i 2>/dev/null", terminal.path,
                    file.string());
    for (auto _ : state) {
        terminal.FreshBoard();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("avrdude failed");
    }
}

// Argument 0 uploads our firmware, 1 the full flash. Real time is what counts, since an upload
// mostly waits for the line.
BENCHMARK(UploadToAnUno)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK(AvrdudeToAnUno)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace zavvo
