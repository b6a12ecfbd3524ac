#pragma once

#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "ui/viewport/GameWindow.h"

namespace zavvo {

/// The whole application, wired together: the engine and its window. Needs the platform's `Application`.
class ZavvoApp {
public:
    explicit ZavvoApp(LaunchOptions options);

    /// Shows the window, and leaves stepping the engine to the caller. False when the window cannot be built.
    bool Open();
    /// Opens the window and runs by real time until it is closed. Returns the status to exit with.
    int Run();

    GameWindow& Window() { return window; }

private:
    LaunchOptions options;
    Engine engine;
    GameWindow window;
};

} // namespace zavvo
