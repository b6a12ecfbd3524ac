#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zavvo::Firmata {

/// The byte channel between the Firmata client and a board.
class IBytes {
public:
    virtual ~IBytes() = default;

    virtual void InitWith(const std::string& name) = 0;
    virtual void OpenPort() = 0;
    virtual void ClosePort() = 0;
    virtual bool IsOpen() const = 0;
    virtual std::vector<std::string> GetNames() const = 0;
    virtual void Write(std::span<const std::uint8_t> message) = 0;
    virtual bool CanRead() = 0;
    /// One byte. A SerialError of the kind Timeout means that there are no more for now.
    virtual int Read() = 0;

    /// Called every frame, open or not, for a channel that has events to deliver.
    virtual void Poll() {}
};

} // namespace zavvo::Firmata
