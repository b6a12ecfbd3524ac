#pragma once

#include <array>
#include <string>

namespace zavvo {

/// Facts about the machine. The defaults are a plain desktop; change `Current()` to be a phone or a tablet.
struct Device {
    enum class Platform { Desktop, Android, Ios };

    Platform platform = Platform::Desktop;
    std::string name = "Computer";
    std::string operatingSystem = "Linux";
    /// The two-letter ISO 639 code of the user's language.
    std::string language = "en";
    /// 0 when unknown, as on every desktop, whose windows are no measure of the screen.
    float dotsPerInch = 0;
    bool hasAccelerometer = false;
    /// In units of gravity along the device's x, y and z; by default it lies flat, face up.
    std::array<float, 3> acceleration = {0, 0, -1};

    bool IsMobile() const { return platform != Platform::Desktop; }

    static Device& Current();
    /// The machine that this program runs on.
    static Device Detect();
};

} // namespace zavvo
