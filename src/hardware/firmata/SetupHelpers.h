#pragma once

#include "engine/scene/Event.h"

#include <stdexcept>

namespace zavvo::Firmata {

/// What a SerialSystem throws on a machine that has no serial support at all.
class NotInstalledException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SetupHelpers {

inline Event<> SetupWindowTriggered;

inline void OpenSetupWindow() {
    SetupWindowTriggered();
}

/// Whether the machine can open serial ports, be there any or not.
bool SerialPortAvailable();

} // namespace SetupHelpers
} // namespace zavvo::Firmata
