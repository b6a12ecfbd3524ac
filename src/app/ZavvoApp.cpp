#include "app/ZavvoApp.h"

#include "platform/files/Paths.h"

#include <random>

#include <QGuiApplication>

namespace zavvo {

ZavvoApp::ZavvoApp(LaunchOptions launchOptions) : options(std::move(launchOptions)), engine(std::random_device()()) {
    if (!options.dataFolder.empty())
        Paths::SetData(options.dataFolder);
    window.setTitle("Zavvo");
}

bool ZavvoApp::Open() {
    if (!window.Load())
        return false;
    window.show();
    return true;
}

int ZavvoApp::Run() {
    if (!Open())
        return 1;
    window.StartClock();
    return QGuiApplication::exec();
}

} // namespace zavvo
