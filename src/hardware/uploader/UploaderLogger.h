#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace zavvo::Uploader {

class UploadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace UploaderLogger {

/// Ends the upload. Whoever started it logs or shows the message.
template <class... Args> [[noreturn]] void LogErrorAndQuit(fmt::format_string<Args...> format, Args&&... args) {
    throw UploadError(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace UploaderLogger

using UploaderLogger::LogErrorAndQuit;

} // namespace zavvo::Uploader
