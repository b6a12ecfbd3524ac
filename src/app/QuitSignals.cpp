/*
 * Turns signals into a call of `quit` from the event loop. The handler only sets an atomic flag,
 * since little else is allowed inside one, and a timer looks at it every 100 ms.
 */
#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace zavvo {
namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> signalled;

void Note(int signal) {
    signalled = true;
    std::signal(signal, SIG_DFL);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> quit) {
    for (const int signal : Signals)
        std::signal(signal, Note);
    poll.callOnTimeout([quit = std::move(quit)] {
        // Clears the flag as it reads it, so signals that arrive between two looks cause one call.
        if (signalled.exchange(false))
            quit();
    });
    poll.start(std::chrono::milliseconds(100));
}

QuitSignals::~QuitSignals() {
    for (const int signal : Signals)
        std::signal(signal, SIG_DFL);
}

} // namespace zavvo
