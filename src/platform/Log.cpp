#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace zavvo::Log {
namespace {

std::mutex mutex;
Sink currentSink;

constexpr std::string_view LevelNames[] = {"info", "warning", "error"};

} // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view message) {
    // Messages quote names from shared games, which must not be able to forge lines or steer the terminal.
    std::string line(message);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');

    const std::lock_guard lock(mutex);
    if (currentSink)
        currentSink(level, line);
    else
        std::fputs(fmt::format("{}: {}\n", LevelNames[static_cast<int>(level)], line).c_str(), stderr);
}

} // namespace zavvo::Log
