#pragma once

#include "engine/scene/Event.h"

#include <stdexcept>

namespace zavvo::Pinfolk {

/// What a SerialSystem throws on a machine that has no serial support at all.
class NotInstalledException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace PinfolkSetupHelpers {

inline Event<> SetupWindowTriggered;

inline void OpenSetupWindow() {
    SetupWindowTriggered();
}

/// Whether the machine can open serial ports, be there any or not.
bool SerialPortAvailable();

} // namespace PinfolkSetupHelpers
} // namespace zavvo::Pinfolk
