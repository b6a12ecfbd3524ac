#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavvo {

/// A decoded sound.
///
/// A sound decoded from a file keeps the file's bytes, which are far smaller than its samples, so that the sound
/// device's copy can be the only one: `FreeSamples` frees them, and `Samples` decodes them again.
struct Sound {
    /// Over ten minutes of stereo; a longer file is refused.
    static constexpr std::size_t MaxSamples = 64 << 20;

    int channels = 1;
    int sampleRate = 44100;
    /// From -1 to 1, the channels interleaved. Empty while they are freed: read them through `Samples`, and call
    /// `Changed` before writing them.
    mutable std::vector<float> samples;
    /// What `Decode` read; null for samples made otherwise.
    std::shared_ptr<const std::string> file;

    /// WAV or Ogg Vorbis, told apart by content; more than two channels are mixed into one. Nothing for other data.
    static std::optional<Sound> Decode(std::string_view bytes);

    /// Decodes the samples again if they were freed.
    const std::vector<float>& Samples() const;
    /// Frees the samples if they can be decoded again.
    void FreeSamples() const;
    /// Decodes the samples again if they were freed, and keeps them from then on, as they may no longer be the file's.
    std::vector<float>& Changed();
    bool HoldsSamples() const { return samples.capacity() > 0; }

    std::size_t Frames() const { return (freedSamples > 0 ? freedSamples : samples.size()) / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }

    /// How many samples were freed.
    mutable std::size_t freedSamples = 0;
};

} // namespace zavvo
