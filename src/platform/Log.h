#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The application's log: one line per message, on standard error. Any thread may write to it.
namespace zavvo::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends messages to `sink` instead of standard error (an empty one restores that) and returns the previous sink.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view message);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace zavvo::Log
