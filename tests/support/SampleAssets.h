#pragma once

#include "platform/files/Files.h"
#include "platform/media/Image.h"
#include "services/audio/AudioClipExtension.h"
#include "support/GifFile.h"
#include "support/TemporaryFolder.h"

#include <cmath>

#include <sndfile.h>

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

/// A soft tone in Ogg Vorbis, 22050 samples a second. Link PkgConfig::SndFile.
inline std::string SampleOgg(float seconds = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    const TemporaryFolder folder;
    SF_INFO info{.samplerate = 22050, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open((folder / "sound.ogg").c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return Files::Read(folder / "sound.ogg").value();
}

} // namespace zavvo
