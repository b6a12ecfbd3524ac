#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zavvo::Burnwell {

enum class ArduinoModel { Mega2560, Micro, NanoR3, UnoR3 };

struct BurnwellUploaderOptions {
    std::filesystem::path FileName;
    std::string PortName;
    Burnwell::ArduinoModel ArduinoModel = Burnwell::ArduinoModel::UnoR3;
};

/// Writes an Intel HEX file into a board's flash through its bootloader. An upload blocks until it has ended, and a
/// failed one throws a std::exception whose message, in English, says why.
class BurnwellUploader {
public:
    explicit BurnwellUploader(BurnwellUploaderOptions options) : options(std::move(options)) {}

    void UploadSketch() const;
    void UploadSketch(const std::vector<std::string>& hexFileContents) const;

private:
    BurnwellUploaderOptions options;
};

} // namespace zavvo::Burnwell
