#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace zavvo {

/// Starts the platform layer. A program makes one at the top of `main` and keeps it to the end; the thread that does
/// so is the main thread.
class Application {
public:
    enum class Kind {
        /// Tools and tests: needs no display, and leaves the sound card, the keyring and game controllers alone.
        Windowless,
        Windowed
    };

    /// `argc` and `argv` must outlive the application.
    Application(int& argc, char** argv, Kind kind = Kind::Windowless);
    ~Application();

    /// Delivers the completions that are due. Only a program that does not run the window system's loop needs it.
    static void Pump();
    /// Pumps until `done` holds (true) or `limit` has passed (false).
    static bool PumpUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(60));
    /// Hands the pages that the heap holds free back to the system, which it otherwise keeps for later allocations.
    /// For a moment at which much has just been freed, as when a scene has been replaced.
    static void GiveBackFreedMemory();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace zavvo
