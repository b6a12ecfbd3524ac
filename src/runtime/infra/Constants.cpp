/*
 * Supplies the installation's identifier, generating and storing it when the settings hold none.
 */
#include "runtime/infra/Constants.h"

#include "platform/files/Settings.h"

#include <random>

#include <fmt/format.h>

namespace zavvo::Constants {

std::string DeviceId() {
    std::string id = Settings::GetString("DeviceID");
    if (id.empty()) {
        std::random_device random;
        // Lays the digits out as a version 4 UUID: the third group starts with 4, the fourth lies
        // between 8000 and bfff.
        id = fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xFFFF, random() & 0xFFF,
                         0x8000 | (random() & 0x3FFF), random() & 0xFFFF, random());
        Settings::SetString("DeviceID", id);
    }
    return id;
}

} // namespace zavvo::Constants
