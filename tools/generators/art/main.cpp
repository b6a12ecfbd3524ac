/*
 * Runs one of two commands: building the library, or drawing contact sheets from a built one.
 * Errors thrown anywhere below end up here as one message and exit code 1; wrong arguments give 2.
 */
#include "ContactSheet.h"
#include "Library.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    // The build has no display, and the desktop's theme and scale must not change what is drawn.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These settings must precede the application object, which reads them while it is
    // constructed.
    QGuiApplication::setDesktopSettingsAware(false);
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);

    try {
        if (arguments.size() == 4 && arguments[0] == "build") {
            zavvo::BuildLibrary(arguments[1], arguments[2], arguments[3]);
        } else if (arguments.size() == 3 && arguments[0] == "sheets") {
            zavvo::WriteContactSheets(arguments[1], arguments[2]);
        } else {
            std::cerr << "usage: zavvo-art build SOURCE_FOLDER EMOJI_FONT LIBRARY_FOLDER\n"
                         "       zavvo-art sheets LIBRARY_FOLDER SHEET_FOLDER\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "zavvo-art: " << error.what() << '\n';
        return 1;
    }
}
