#pragma once

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "ui/viewport/GameWindow.h"

namespace zavvo {

namespace server {
class LocalServer;
}

/// The whole application, wired together: its server, the services, the scenes and the window. Needs the platform's
/// `Application`.
class ZavvoApp {
public:
    /// What the program does: hands the link to an application that is running on the data folder, or else runs one
    /// until its window is closed. Returns the status to exit with.
    static int Main(const LaunchOptions& options);

    /// Without a server named, it starts one of its own; when that cannot start, the first scene says why and the
    /// application works as it does with the server away.
    explicit ZavvoApp(const LaunchOptions& options);
    ~ZavvoApp();

    /// Shows the start scene, and leaves stepping the engine to the caller. False when the window cannot be built.
    bool Open();
    /// Opens the window and runs by real time until it is closed. Returns the status to exit with.
    int Run();
    /// Comes to the front, and plays the game that the link leads to, if there is one.
    void OpenLink(std::string link);

    GameWindow& Window() { return window; }

private:
    std::unique_ptr<server::LocalServer> ownServer;
    Engine engine;
    GameWindow window;
};

} // namespace zavvo
