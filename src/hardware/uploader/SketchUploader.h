#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zavvo::Uploader {

enum class ArduinoModel { Mega2560, Micro, NanoR3, UnoR3 };

struct SketchUploaderOptions {
    std::filesystem::path FileName;
    std::string PortName;
    Uploader::ArduinoModel ArduinoModel = Uploader::ArduinoModel::UnoR3;
    /// Told, on the thread of the upload, the share of the file's pages that are on the board, from 0 once the board
    /// is in programming mode to 1.
    std::function<void(float)> OnProgress;
};

/// Writes an Intel HEX file into a board's flash through its bootloader. An upload blocks until it has ended (some
/// seconds, or some twenty when the bootloader does not answer: see `BackgroundUpload`), and a failed one throws a
/// std::exception whose message, in English, says why.
class SketchUploader {
public:
    explicit SketchUploader(SketchUploaderOptions options) : options(std::move(options)) {}

    void UploadSketch() const;
    void UploadSketch(const std::vector<std::string>& hexFileContents) const;

private:
    SketchUploaderOptions options;
};

} // namespace zavvo::Uploader
