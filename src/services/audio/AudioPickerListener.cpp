/*
 * Reads and decodes a picked file by its path, then raises one event with the result.
 */
#include "services/audio/AudioPickerListener.h"

#include "platform/files/Files.h"

namespace zavvo {

void AudioPickerListener::OnAudioSuccess(const std::string& filePath) {
    const bool supported = filePath.ends_with(".ogg") || filePath.ends_with(".wav");
    const std::optional<std::string> bytes = supported ? Files::Read(filePath) : std::nullopt;
    // A wrong extension, a failed read and a failed decoding all come out as null here.
    if (const auto clip = bytes ? AudioClip::Decode(std::filesystem::path(filePath).stem(), *bytes) : nullptr)
        onAudioLoad(filePath, clip, *bytes);
    else
        onAudioFail("dsc_audio_mp3_error");
}

} // namespace zavvo
