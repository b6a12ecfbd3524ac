/*
 * Turns encoded bytes, or a whole file read into memory, into a shared clip, and passes each
 * failure on as null.
 */
#include "engine/audio/AudioClip.h"

#include "platform/files/Files.h"

namespace zavvo {

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
    std::optional<Sound> sound = Sound::Decode(bytes);
    return sound ? std::make_shared<AudioClip>(AudioClip{std::move(name), std::move(*sound)}) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    // `stem` drops only the last extension: "rain.loop.ogg" is named "rain.loop".
    return bytes ? Decode(file.stem().string(), *bytes) : nullptr;
}

} // namespace zavvo
