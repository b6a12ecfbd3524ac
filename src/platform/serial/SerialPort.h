#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace zavvo {

/// A failure of a serial port or a Bluetooth link.
class SerialError : public std::runtime_error {
public:
    enum class Kind {
        Gone,      ///< The device is not there: unplugged, switched off or out of reach.
        Refused,   ///< Another program holds it.
        Forbidden, ///< This user may not use it.
        Timeout,
        Other
    };

    SerialError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

/// How to open a port. The framing is always 8 data bits, no parity and one stop bit.
struct SerialPortConfig {
    static constexpr std::chrono::milliseconds DefaultTimeout{1000};

    std::string PortName;
    int BaudRate = 57600;
    std::chrono::milliseconds ReadTimeOut = DefaultTimeout;
    std::chrono::milliseconds WriteTimeOut = DefaultTimeout;
};

/// A stream of bytes to and from a device, closed when destroyed. Its operations throw SerialError.
class SerialLink {
public:
    virtual ~SerialLink() = default;

    /// False while the link is still being made. Throws when making it has failed or it has been lost.
    virtual bool IsReady() = 0;
    /// Takes what has arrived, as far as it fits, without waiting. Returns the number of bytes.
    virtual std::size_t ReadAvailable(std::span<std::uint8_t> into) = 0;
    /// Returns once the system has taken all of the bytes.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
};

/// An open serial port.
class SerialPort : public SerialLink {
public:
    /// Waits for at least one byte and returns how many it took: 0 when the read time-out has passed.
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
    virtual std::size_t BytesToRead() = 0;
    /// These do nothing on a port without modem lines.
    virtual void SetDtr(bool on) = 0;
    virtual void SetRts(bool on) = 0;
    virtual void Close() = 0;
};

} // namespace zavvo
