#include "hardware/firmata/SetupHelpers.h"

#include "platform/serial/SerialSystem.h"

namespace zavvo::Firmata::SetupHelpers {

bool SerialPortAvailable() {
    try {
        SerialSystem::Current().Open({.PortName = "/dev/null"})->Close();
        return true;
    } catch (const NotInstalledException&) {
        return false;
    } catch (const SerialError&) {
        // It took serial support to find out that this is no port.
        return true;
    }
}

} // namespace zavvo::Firmata::SetupHelpers
