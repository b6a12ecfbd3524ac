#pragma once

#include "platform/media/Image.h"
#include "services/audio/AudioClipExtension.h"
#include "support/GifFile.h"

// Small asset files for tests.
namespace zavvo {

inline std::string SamplePng(int width, int height, Pixel fill = {255, 255, 255, 255}) {
    return Image(width, height, fill).EncodePng();
}

/// 60 x 30 pixels. Each frame lasts a tenth of a second, and its red is `firstRed` plus its number.
inline std::string SampleGif(int frames, int firstRed = 0) {
    GifFile file(60, 30);
    for (int frame = 0; frame < frames; ++frame)
        file.Add({.width = 60, .height = 30, .indices = std::vector<uint8_t>(60 * 30, firstRed + frame)});
    return file.Finish();
}

/// Every sample is a half.
inline std::string SampleWav(float seconds = 1) {
    AudioClip clip;
    clip.sound.samples.assign(static_cast<std::size_t>(seconds * clip.sound.sampleRate), 0.5f);
    return AudioClipExtension::EncodeToWAV(clip);
}

} // namespace zavvo
