/*
 * Holds the shared Device, which starts with the defaults, and reads the real machine's facts in
 * Detect, which leaves Current unchanged.
 */
#include "platform/system/Device.h"

#include <QLocale>
#include <QSysInfo>

namespace zavvo {

Device& Device::Current() {
    static Device current;
    return current;
}

Device Device::Detect() {
    Device device;
    device.name = QSysInfo::machineHostName().toStdString();
    device.operatingSystem = QSysInfo::prettyProductName().toStdString();
    // "pt-BR" gives "pt". An empty list or a three-letter code such as "fil" leaves the default
    // "en".
    if (const QString language = QLocale::system().uiLanguages().value(0).section('-', 0, 0); language.size() == 2)
        device.language = language.toStdString();
    return device;
}

} // namespace zavvo
