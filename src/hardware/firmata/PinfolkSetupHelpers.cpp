#include "hardware/firmata/PinfolkSetupHelpers.h"

#include "platform/serial/SerialSystem.h"

namespace zavvo::Pinfolk::PinfolkSetupHelpers {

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

} // namespace zavvo::Pinfolk::PinfolkSetupHelpers
