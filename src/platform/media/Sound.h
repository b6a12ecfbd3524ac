#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zavvo {

/// A decoded sound.
struct Sound {
    /// Over ten minutes of stereo; a longer file is refused.
    static constexpr std::size_t MaxSamples = 64 << 20;

    int channels = 1;
    int sampleRate = 44100;
    /// From -1 to 1, the channels interleaved.
    std::vector<float> samples;

    /// WAV or Ogg Vorbis, told apart by content; more than two channels are mixed into one. Nothing for other data.
    static std::optional<Sound> Decode(std::string_view bytes);

    std::size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
};

} // namespace zavvo
