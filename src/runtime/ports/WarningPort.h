#pragma once

#include "runtime/ports/Port.h"

#include <string>

namespace zavvo {

/// The player's loading screen, which warns of behaviours that this device cannot serve.
class WarningPort : public Port<WarningPort> {
public:
    virtual std::string LocalizedWarning(const std::string& key) { return key; }
    virtual void ArduinoWarningUpdate() {}
};

} // namespace zavvo
