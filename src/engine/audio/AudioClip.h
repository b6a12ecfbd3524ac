#pragma once

#include "platform/media/Sound.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zavvo {

/// A named sound, shared by everything that plays it. Saved games refer to the built-in ones by name.
struct AudioClip {
    std::string name;
    Sound sound;

    /// Null when the bytes are neither WAV nor Ogg Vorbis.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view bytes);
    /// Named after the file, without its extension. Null when it cannot be read or decoded.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
};

} // namespace zavvo
