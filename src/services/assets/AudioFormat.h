#pragma once

#include <stdexcept>
#include <string_view>

namespace zavvo {

enum class AudioFormat { Undefined, Wav, Ogg };

namespace AudioFormatExtensions {

inline std::string_view ToExtension(AudioFormat format) {
    if (format == AudioFormat::Undefined)
        throw std::invalid_argument("audioFormat is undefined.");
    return format == AudioFormat::Ogg ? ".ogg" : ".wav";
}

} // namespace AudioFormatExtensions

/// Tells a sound file's format from its first bytes.
namespace AudioDataFormatDeterminer {

inline bool IsWav(std::string_view bytes) {
    return bytes.size() > 40 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
}

inline bool IsOgg(std::string_view bytes) {
    return bytes.size() > 34 && bytes.starts_with("OggS") && bytes.substr(29, 6) == "vorbis";
}

/// What is not recognised counts as WAV.
inline AudioFormat FormatOf(std::string_view bytes) {
    return IsOgg(bytes) ? AudioFormat::Ogg : AudioFormat::Wav;
}

} // namespace AudioDataFormatDeterminer
} // namespace zavvo
