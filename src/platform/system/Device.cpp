#include "platform/system/Device.h"

#include <QLocale>
#include <QSysInfo>

#include <malloc.h>

namespace zavvo {

Device& Device::Current() {
    static Device current;
    return current;
}

Device Device::Detect() {
    Device device;
    device.name = QSysInfo::machineHostName().toStdString();
    device.operatingSystem = QSysInfo::prettyProductName().toStdString();
    if (const QString language = QLocale::system().uiLanguages().value(0).section('-', 0, 0); language.size() == 2)
        device.language = language.toStdString();
    return device;
}

void Device::ReturnFreedMemory() {
    malloc_trim(0);
}

} // namespace zavvo
