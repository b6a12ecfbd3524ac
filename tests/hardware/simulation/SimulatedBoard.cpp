/*
 * Runs a whole AVR chip in simavr, with its real bootloader, as the far end of a simulated serial
 * port. Receive only queues bytes; time passes in MeasureHighTime, which calls Step until the
 * requested cycles are used up, and Step hands over queued bytes, applies the outside pin levels
 * and lets the chip run. What the chip sends comes back through simavr callbacks, serial bytes
 * into output and I2C traffic to the attached devices. Questions about pins are answered straight
 * from the chip's registers.
 */
#include "hardware/simulation/SimulatedBoard.h"

#include "hardware/hex/HexFileReader.h"
#include "platform/files/Paths.h"

#include <cstdlib>

#include <fmt/format.h>

#include <avr_adc.h>
#include <avr_timer.h>
#include <avr_twi.h>
#include <avr_uart.h>
#include <sim_avr.h>

namespace zavvo {
namespace {

constexpr int CyclesPerMicrosecond = 16;
constexpr int SupplyMillivolts = 5000;

/// Addresses and bits that both chips share.
constexpr int PINB = 0x23;
constexpr int MCUSR = 0x54;
constexpr int UCSR0A = 0xC0;
constexpr int UBRR0L = 0xC4;
constexpr int TWCR = 0xBC;
constexpr std::uint8_t TwiDone = 0x80;
constexpr std::uint8_t DoubleSpeed = 0x02;
constexpr std::uint8_t PowerOnReset = 0x01;
constexpr std::uint8_t ExternalReset = 0x02;

/// Debian's optiboot is built 20 bytes too long for the chip, so the Uno gets a flash of twice the size to run it from.
constexpr std::uint32_t UnoFlashEnd = 0xFFFF;
/// The record with optiboot's version number, which lands in the middle of that overlong code.
constexpr std::string_view VersionRecord = ":027FFE00";
/// The Mega's line runs some ten times faster than its baud rate, or filling 128 KB would take minutes.
constexpr int MegaCyclesPerByte = 120;

// Turns a pin number into a register and a bit by the Uno's numbering: 0 to 7 are port D, 8 to 13
// port B and 14 onwards port C. The three registers of a port lie side by side, so pin 13 is bit 5
// of 0x23, 0x24 and 0x25, and pin 3 is bit 3 of 0x29, 0x2A and 0x2B.
struct PinAddress {
    explicit PinAddress(int pin)
        : port(pin < 8    ? 2
               : pin < 14 ? 0
                          : 1),
          mask(static_cast<std::uint8_t>(1 << (pin < 14 ? pin % 8 : pin - 14))) {}

    int In() const { return PINB + 3 * port; }
    int Direction() const { return In() + 1; }
    int Out() const { return In() + 2; }

    int port; ///< 0 for B, 1 for C, 2 for D.
    std::uint8_t mask;
};

void Load(avr_t& chip, const std::filesystem::path& file) {
    std::vector<std::string> lines = IntelHex::HexFileReader::ReadLines(file);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with(VersionRecord); });
    for (const auto& cell : IntelHex::HexFileReader::ReadHexFile(lines, static_cast<int>(chip.flashend + 1)).Cells) {
        // Only bytes named in the file are copied, so a program loaded later leaves the bootloader
        // in place.
        if (cell.Modified)
            chip.flash[cell.Address] = cell.Value;
    }
}

avr_irq_t* UartLine(avr_t* chip, int line) {
    return avr_io_getirq(chip, AVR_IOCTL_UART_GETIRQ('0'), line);
}

} // namespace

SimulatedBoard::SimulatedBoard(Model model) : model(model), bootloaderStart(model == Model::Uno ? 0x7E00 : 0x3E000) {
    avr_global_logger_set([](avr_t*, int, const char*, va_list) {});
    chip = avr_make_mcu_by_name(model == Model::Uno ? "atmega328p" : "atmega2560");
    // Has to come before avr_init, which allocates the flash by this size.
    if (model == Model::Uno)
        chip->flashend = UnoFlashEnd;
    avr_init(chip);
    // avr_init sets a frequency and a sleep function of its own, so both are replaced after it.
    chip->frequency = CyclesPerMicrosecond * 1'000'000;
    chip->vcc = chip->avcc = chip->aref = SupplyMillivolts;
    // Every restart begins in the bootloader, which decides itself whether to go on to the
    // program.
    chip->reset_pc = bootloaderStart;
    chip->sleep = [](avr_t*, avr_cycle_count_t) {};
    Load(*chip, std::filesystem::path(ZAVVO_BOOTLOADERS) /
                    (model == Model::Uno ? "optiboot/optiboot_atmega328.hex" : "stk500v2/stk500boot_v2_mega2560.hex"));

    // The cast holds because simavr's peripheral structs begin with their avr_io_t.
    for (avr_io_t* io = chip->io_port; io; io = io->next) {
        if (io->irq_ioctl_get == AVR_IOCTL_UART_GETIRQ('0'))
            uart = reinterpret_cast<avr_uart_t*>(io);
    }
    // Left on, these make the simulator sleep in real time and print what the chip sends.
    uart->flags = 0;
    // A C callback cannot capture, so the board comes in as a pointer and must stay at its
    // address. Bytes sent while the port is closed or at another rate are lost, as on a real
    // cable.
    const auto onByte = [](avr_irq_t*, std::uint32_t byte, void* self) {
        auto& board = *static_cast<SimulatedBoard*>(self);
        if (board.isOpen && board.BaudRatesMatch())
            board.output.push_back(static_cast<std::uint8_t>(byte));
    };
    avr_irq_register_notify(UartLine(chip, UART_IRQ_OUTPUT), onByte, this);
    Restart(PowerOnReset);
}

SimulatedBoard::~SimulatedBoard() {
    avr_terminate(chip);
    std::free(chip);
}

std::filesystem::path SimulatedBoard::FirmwareFile() {
    return Paths::Share() / "NubiSketch.hex";
}

void SimulatedBoard::InstallFirmware() {
    Load(*chip, FirmwareFile());
    Restart(PowerOnReset);
}

std::span<std::uint8_t> SimulatedBoard::Flash() {
    // The span is the chip's own memory up to the bootloader, so writing to it changes what the
    // chip runs.
    return {chip->flash, bootloaderStart};
}

void SimulatedBoard::Reset() {
    Restart(ExternalReset);
}

void SimulatedBoard::Restart(std::uint8_t cause) {
    // The reset clears the I/O registers, so the cause can only be set after it. The bootloader
    // reads it to tell power-on from a reset by the computer. Bytes still queued for the chip are
    // dropped.
    avr_reset(chip);
    chip->data[MCUSR] = cause;
    input.clear();
}

bool SimulatedBoard::IsOutput(int pin) const {
    const PinAddress address(pin);
    return (chip->data[address.Direction()] & address.mask) != 0;
}

bool SimulatedBoard::IsDrivenHigh(int pin) const {
    const PinAddress address(pin);
    return (chip->data[address.Direction()] & chip->data[address.Out()] & address.mask) != 0;
}

bool SimulatedBoard::IsPulledUp(int pin) const {
    const PinAddress address(pin);
    return (~chip->data[address.Direction()] & chip->data[address.Out()] & address.mask) != 0;
}

// Gives the share of time a pin is high. If a running PWM timer drives it, that is (compare + 1) /
// (top + 1), so 127 of 255 gives 0.5. Otherwise it is 1 or 0 by the port's level, and 0 for an
// input, for which the loop does not run.
double SimulatedBoard::Duty(int pin) const {
    const PinAddress address(pin);
    for (const avr_io_t* io = chip->io_port; io && IsOutput(pin); io = io->next) {
        if (std::string_view(io->kind) != "timer")
            continue;
        const auto& timer = *reinterpret_cast<const avr_timer_t*>(io);
        const bool makesPwm = timer.mode.kind == avr_timer_wgm_fast_pwm || timer.mode.kind == avr_timer_wgm_pwm;
        for (const avr_timer_comp_t& output : timer.comp) {
            const bool isOnPin = output.com_pin.reg == address.Out() && 1 << output.com_pin.bit == address.mask;
            if (!isOnPin || !makesPwm || timer.tov_cycles == 0 ||
                avr_regbit_get(chip, output.com) != avr_timer_com_clear)
                continue;
            // Timers with 16-bit compare values keep the upper half in a second register; the
            // others have none.
            const int compare = chip->data[output.r_ocr] | (output.r_ocrh ? chip->data[output.r_ocrh] << 8 : 0);
            return (compare + 1.0) / (timer.tov_top + 1.0);
        }
    }
    return IsDrivenHigh(pin) ? 1 : 0;
}

// Only remembers the level; Step lays it over the input register each time. Once set, a pin stays
// under outside control.
void SimulatedBoard::SetInput(int pin, bool high) {
    const PinAddress address(pin);
    inputMasks[address.port] |= address.mask;
    inputLevels[address.port] &= ~address.mask;
    inputLevels[address.port] |= high ? address.mask : 0;
}

void SimulatedBoard::SetVoltage(int channel, double volts) {
    // The converter's inputs take millivolts, so 2.5 V is passed as 2500.
    avr_raise_irq(avr_io_getirq(chip, AVR_IOCTL_ADC_GETIRQ, ADC_IRQ_ADC0 + channel),
                  static_cast<std::uint32_t>(volts * 1000));
}

void SimulatedBoard::Attach(I2cDevice& device) {
    // The callbacks serve all devices, so they are registered with the first one only; a second
    // set would deliver each message twice. Devices are kept as pointers and must outlive their
    // use by the board.
    if (i2cDevices.empty()) {
        const auto onMessage = [](avr_irq_t*, std::uint32_t value, void* self) {
            auto& board = *static_cast<SimulatedBoard*>(self);
            avr_twi_msg_irq_t message;
            message.u.v = value;
            fprintf(stderr, "twi msg %02x addr %02x data %02x twsr %02x twcr %02x cycle %lu\n", message.u.twi.msg,
                    message.u.twi.addr, message.u.twi.data, board.chip->data[0xB9], board.chip->data[0xBC],
                    (unsigned long)board.chip->cycle);
            for (I2cDevice* device : board.i2cDevices)
                board.OnI2cMessage(*device, message.u.twi.msg, message.u.twi.addr, message.u.twi.data);
        };
        avr_irq_register_notify(avr_io_getirq(chip, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_OUTPUT), onMessage, this);
        // The simulator leaves the flag that ends each step of the interface set when a write of one should clear it,
        // which only code that waits for the interrupt gets away with.
        const auto afterControl = [](avr_t* chip, avr_io_addr_t address, std::uint8_t value, void*) {
            if (value & TwiDone)
                chip->data[address] &= ~TwiDone;
        };
        avr_register_io_write(chip, TWCR, afterControl, nullptr);
    }
    i2cDevices.push_back(&device);
}

void SimulatedBoard::OnI2cMessage(I2cDevice& device, std::uint8_t condition, std::uint8_t address, std::uint8_t byte) {
    const auto reply = [&](std::uint8_t kind, std::uint8_t data) {
        avr_raise_irq(avr_io_getirq(chip, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_INPUT),
                      avr_twi_irq_msg(kind, address, data));
    };
    // Handled before a start, and recorded only for the device that was being addressed.
    if (condition & TWI_COND_STOP && std::exchange(device.selected, false))
        device.bus += " P";
    if (condition & TWI_COND_START) {
        // The lowest bit of the address byte tells reading from writing: D0 and D1 both mean
        // device 0x68. A start forgets that a register was chosen but keeps its number, so S D0, W
        // 3B, S D1 and a read return register 0x3B, and the next read 0x3C.
        device.selected = address >> 1 == device.address;
        device.chosen = false;
        if (device.selected) {
            device.bus += fmt::format(" S{:02X}", address);
            device.starts.push_back(static_cast<std::int64_t>(chip->cycle) / CyclesPerMicrosecond);
            reply(TWI_COND_ACK, 1);
        }
    } else if (device.selected && condition & TWI_COND_WRITE) {
        device.bus += fmt::format(" W{:02X}", byte);
        // The first byte written after a start chooses the register; those that follow are stored
        // from there on.
        if (std::exchange(device.chosen, true))
            device.registers[device.next++] = byte;
        else
            device.next = byte;
        reply(TWI_COND_ACK, 1);
    } else if (device.selected && condition & TWI_COND_READ) {
        device.bus += fmt::format(" R{:02X}", device.registers[device.next]);
        reply(TWI_COND_READ, device.registers[device.next++]);
    }
}

void SimulatedBoard::Receive(std::span<const std::uint8_t> bytes) {
    input.insert(input.end(), bytes.begin(), bytes.end());
}

std::chrono::microseconds SimulatedBoard::MeasureHighTime(int pin, std::chrono::microseconds time) {
    std::int64_t highCycles = 0;
    // An instruction can take more cycles than were left. The surplus stays in cyclesDue as a
    // negative number and shortens the next call, so simulated time does not drift.
    for (cyclesDue += time.count() * CyclesPerMicrosecond; cyclesDue > 0;) {
        if (IsIdle()) {
            input.clear();
            cyclesDue = 0;
            break;
        }
        const avr_cycle_count_t before = chip->cycle;
        Step();
        // Counting at least one cycle makes the loop end even if the chip's clock stands still.
        const std::int64_t cycles = chip->cycle > before ? static_cast<std::int64_t>(chip->cycle - before) : 1;
        cyclesDue -= cycles;
        highCycles += IsDrivenHigh(pin) ? cycles : 0;
    }
    return std::chrono::microseconds(highCycles / CyclesPerMicrosecond);
}

void SimulatedBoard::Step() {
    // Set anew on each step, because simavr recomputes it when the chip writes its baud rate
    // registers.
    if (model == Model::Mega2560)
        uart->cycles_per_byte = MegaCyclesPerByte;
    // The next byte waits until the chip has taken the last, which keeps the receive buffer from
    // overflowing. At a wrong baud rate the byte is removed all the same and so is lost.
    if (!input.empty() && uart->input.read == uart->input.write) {
        if (BaudRatesMatch())
            avr_raise_irq(UartLine(chip, UART_IRQ_INPUT), input.front());
        input.pop_front();
    }
    for (int port = 0; port < std::ssize(inputMasks); ++port) {
        std::uint8_t& levels = chip->data[PINB + 3 * port];
        // Only pins given a level by SetInput are replaced; the others keep what the simulator
        // shows.
        levels = (levels & ~inputMasks[port]) | inputLevels[port];
    }
    avr_run(chip);
}

bool SimulatedBoard::IsIdle() const {
    // Address 0 with blank flash means that the bootloader has started a program that is not
    // there.
    const bool runsBlankFlash = chip->pc == 0 && chip->flash[0] == 0xFF && chip->flash[1] == 0xFF;
    return runsBlankFlash || chip->state == cpu_Done || chip->state == cpu_Crashed;
}

bool SimulatedBoard::BaudRatesMatch() const {
    // With 16 in the register and double speed the divisor is 17 * 8 = 136, so 16 MHz give 117647
    // baud. That is 2447 from 115200, within the 3% limit of 3456, but far from 57600. Before the
    // first opening baudRate is 0 and nothing matches.
    const int divisor = (chip->data[UBRR0L] + 1) * (chip->data[UCSR0A] & DoubleSpeed ? 8 : 16);
    return std::abs(static_cast<int>(chip->frequency) / divisor - baudRate) < baudRate * 3 / 100;
}

} // namespace zavvo
