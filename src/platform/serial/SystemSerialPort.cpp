/*
 * Implements a blocking serial port on QSerialPort, without needing an event loop. The constructor
 * opens the port or throws, and all reading goes through AwaitBytes, with a time-out of zero where
 * the caller must not wait. Check turns the error that Qt has stored into a SerialError, so the
 * operations call it before touching the device or after a wait has failed.
 */
#include "platform/serial/SystemSerialPort.h"

#include <QSerialPort>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace zavvo {
namespace {

SerialError::Kind KindOf(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError: return SerialError::Kind::Gone;
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError: return SerialError::Kind::Refused;
    case QSerialPort::TimeoutError: return SerialError::Kind::Timeout;
    default: return SerialError::Kind::Other;
    }
}

/// Qt gives one error for a port that another program holds and for one that this user may not use.
SerialError::Kind KindOfOpenError(const QSerialPort& port, const std::string& name) {
    const SerialError::Kind kind = KindOf(port.error());
    // Qt finds a bare name such as "ttyACM0" in /dev.
    const std::string path = name.starts_with('/') ? name : "/dev/" + name;
    // Permission is tested with the effective user, as opening the file does. If the access test
    // passes, or fails for a reason other than EACCES, the kind stays Refused.
    if (kind == SerialError::Kind::Refused && faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0 &&
        errno == EACCES)
        return SerialError::Kind::Forbidden;
    return kind;
}

class SystemSerialPort final : public SerialPort {
public:
    explicit SystemSerialPort(const SerialPortConfig& config) : config(config) {
        port.setPortName(QString::fromStdString(config.PortName));
        port.setBaudRate(config.BaudRate);
        if (!port.open(QIODevice::ReadWrite))
            throw SerialError(KindOfOpenError(port, config.PortName), port.errorString().toStdString());
    }

    bool IsReady() override {
        Check();
        return true;
    }

    std::size_t ReadAvailable(std::span<std::uint8_t> into) override { return ReadWithin(into, {}); }
    std::size_t Read(std::span<std::uint8_t> into) override { return ReadWithin(into, config.ReadTimeOut); }
    std::size_t BytesToRead() override { return AwaitBytes({}); }

    void Write(std::span<const std::uint8_t> bytes) override {
        Check();
        port.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        // One wait may send only a part of the bytes, so this repeats until the buffer is empty.
        // The time-out applies to each wait, not to the whole write.
        while (port.bytesToWrite() > 0) {
            if (!port.waitForBytesWritten(static_cast<int>(config.WriteTimeOut.count()))) {
                // A lost port also ends the wait early; Check then throws Gone, so that Timeout is
                // left for a device that is merely stalled.
                Check();
                throw SerialError(SerialError::Kind::Timeout, config.PortName + " takes no more data");
            }
        }
    }

    void SetDtr(bool on) override { SetLine(&QSerialPort::setDataTerminalReady, on); }
    void SetRts(bool on) override { SetLine(&QSerialPort::setRequestToSend, on); }

    void Close() override {
        if (port.isOpen())
            port.close();
    }

private:
    void Check() {
        if (!port.isOpen())
            throw SerialError(SerialError::Kind::Other, config.PortName + " is closed");
        // Qt keeps the last error until it is cleared. A read that timed out is a normal result
        // and must not make the next operation fail.
        if (port.error() == QSerialPort::TimeoutError)
            port.clearError();
        // Qt words these from errno, which a hang-up leaves unset.
        if (KindOf(port.error()) == SerialError::Kind::Gone)
            throw SerialError(SerialError::Kind::Gone, "The connection to " + config.PortName + " was lost.");
        if (port.error() != QSerialPort::NoError)
            throw SerialError(KindOfOpenError(port, config.PortName), port.errorString().toStdString());
    }

    std::size_t AwaitBytes(std::chrono::milliseconds timeout) {
        // Bytes already in the buffer are reported without a check, so what arrived before a
        // connection was lost can still be read.
        if (port.bytesAvailable() == 0) {
            Check();
            // After a plain time-out, Check clears the error and returns, and the result is 0;
            // after any other error it throws.
            if (!port.waitForReadyRead(static_cast<int>(timeout.count())))
                Check();
        }
        return static_cast<std::size_t>(port.bytesAvailable());
    }

    std::size_t ReadWithin(std::span<std::uint8_t> into, std::chrono::milliseconds timeout) {
        // With 100 bytes waiting and room for 64, this takes 64 and leaves 36 for the next call.
        const std::size_t count = std::min(into.size(), AwaitBytes(timeout));
        port.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(count));
        return count;
    }

    void SetLine(bool (QSerialPort::*set)(bool), bool on) {
        Check();
        // A port without the line fails here; one that has vanished fails again at its next read or write.
        if (!(port.*set)(on))
            port.clearError();
    }

    SerialPortConfig config;
    QSerialPort port;
};

} // namespace

std::unique_ptr<SerialPort> OpenSystemSerialPort(const SerialPortConfig& config) {
    return std::make_unique<SystemSerialPort>(config);
}

} // namespace zavvo
