#pragma once

#include "hardware/firmata/HexUtil.h"

#include <chrono>
#include <deque>
#include <functional>
#include <utility>

#include <fmt/format.h>

namespace zavvo {

using Bytes = std::vector<std::uint8_t>;

/// Bytes written like "F9 02 05".
inline Bytes FromHex(std::string text) {
    std::erase(text, ' ');
    return HexUtil::HexStringToByteArray(text);
}

inline std::string ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

/// The far end of a simulated cable. As it stands it is a device that says only what a test makes it say.
class SerialPeer {
public:
    virtual ~SerialPeer() = default;

    /// One write of the computer's.
    virtual void Receive(std::span<const std::uint8_t> bytes) {
        if (onReceive)
            onReceive(Bytes(bytes.begin(), bytes.end()));
    }
    virtual void Run(std::chrono::microseconds /*time*/) {}
    virtual void OnDtrRaised() {}
    virtual void OnClosed() {}

    void Say(std::span<const std::uint8_t> bytes) { output.insert(output.end(), bytes.begin(), bytes.end()); }
    void Say(const std::string& hex) { Say(FromHex(hex)); }
    /// What the computer has written since the last call.
    std::string TakeHeard() { return ToHex(std::exchange(heard, {})); }

    std::function<void(const Bytes&)> onReceive;
    std::deque<std::uint8_t> output;
    Bytes heard;
    bool isOpen = false;
    int baudRate = 0; ///< At which the computer last opened it.
};

} // namespace zavvo
