#pragma once

#include "hardware/simulation/SerialPeer.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct avr_t;
struct avr_uart_t;

namespace zavvo {

/// A device on a board's I2C bus. The first byte that a write sends chooses a register, the others go into it and those
/// after it, and reads go on from there.
struct I2cDevice {
    std::uint8_t address = 0x50;
    std::array<std::uint8_t, 256> registers{};
    /// What it saw: "S" and the address byte for a start, "W" a byte written, "R" a byte read, "P" a stop.
    std::string bus;
    /// In microseconds of the chip's time.
    std::vector<std::int64_t> starts;

    bool selected = false;
    bool chosen = false;
    std::uint8_t next = 0;
};

/// A board whose chip is simulated instruction by instruction, with its real bootloader and otherwise blank. Raising
/// DTR resets it, and bytes sent at the wrong baud rate are lost.
class SimulatedBoard final : public SerialPeer {
public:
    enum class Model { Uno, Mega2560 };

    explicit SimulatedBoard(Model model = Model::Uno);
    ~SimulatedBoard() override;
    SimulatedBoard(const SimulatedBoard&) = delete;
    SimulatedBoard& operator=(const SimulatedBoard&) = delete;

    static std::filesystem::path FirmwareFile();
    /// Puts our firmware straight into the flash and switches the board on, which skips the bootloader's wait.
    void InstallFirmware();
    /// The part of the flash below the bootloader.
    std::span<std::uint8_t> Flash();
    /// The reset button: the bootloader listens for about a second and a half, then starts the firmware.
    void Reset();

    /// Pins are the Uno's, 2 to 19.
    bool IsOutput(int pin) const;
    bool IsDrivenHigh(int pin) const;
    /// An input with its pull-up resistor on.
    bool IsPulledUp(int pin) const;
    /// 0 to 1: what its timer is set to make of the pin, since the simulator does not play PWM out, or else its level.
    double Duty(int pin) const;
    void SetInput(int pin, bool high);
    void SetVoltage(int channel, double volts);
    /// The device must outlive the board.
    void Attach(I2cDevice& device);
    /// Runs the chip and returns for how much of that time it drove the pin high.
    std::chrono::microseconds MeasureHighTime(int pin, std::chrono::microseconds time);

    void Receive(std::span<const std::uint8_t> bytes) override;
    void Run(std::chrono::microseconds time) override { MeasureHighTime(13, time); }
    void OnDtrRaised() override { Reset(); }

private:
    void Restart(std::uint8_t cause);
    void Step();
    bool IsIdle() const;
    bool BaudRatesMatch() const;
    void OnI2cMessage(I2cDevice& device, std::uint8_t condition, std::uint8_t address, std::uint8_t byte);

    Model model;
    std::uint32_t bootloaderStart;
    avr_t* chip;
    avr_uart_t* uart = nullptr;
    std::deque<std::uint8_t> input;
    std::vector<I2cDevice*> i2cDevices;
    std::array<std::uint8_t, 3> inputMasks{};
    std::array<std::uint8_t, 3> inputLevels{};
    /// Cycles still to run; negative after a sleep has run past the end of the time.
    std::int64_t cyclesDue = 0;
};

} // namespace zavvo
