/*
 * Swaps the log's sink for one that keeps every line, and errors a second time in `errors`,
 * without passing them on; the destructor puts the previous sink back.
 */
#pragma once

#include "platform/Log.h"

#include <string>
#include <vector>

namespace zavvo {

/// Collects what is logged during its lifetime.
class LogCapture {
public:
    LogCapture()
        : previous(Log::SetSink([this](Log::Level level, std::string_view line) {
              lines.emplace_back(line);
              if (level == Log::Level::Error)
                  errors.emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(std::move(previous)); }
    // The sink holds this object's address, so a copy would not be the one written to.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Log::Sink previous;
};

} // namespace zavvo
