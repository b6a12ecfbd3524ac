/*
 * Converts clip samples to bytes and back, whatever the byte order of the machine. `EncodeToWAV`
 * wraps the output of `GetData16` in the chunks of a RIFF file.
 */
#include "services/audio/AudioClipExtension.h"

#include "engine/values/Numbers.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace zavvo::AudioClipExtension {
namespace {

// A negative number arrives as its unsigned two's complement, whose low bytes are the ones wanted:
// -2 in two bytes gives FE FF.
std::string LittleEndian(std::size_t number, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

} // namespace

std::string GetData(const AudioClip& clip) {
    std::string bytes;
    for (const float sample : clip.sound.Samples())
        bytes += LittleEndian(std::bit_cast<std::uint32_t>(sample), 4);
    return bytes;
}

void SetData(AudioClip& clip, std::string_view bytes) {
    std::vector<float>& samples = clip.sound.Changed();
    // The shorter of the two sides sets the end, and bytes that fill no whole float are ignored:
    // 10 bytes set at most two samples.
    for (std::size_t sample = 0; sample < std::min(samples.size(), bytes.size() / 4); ++sample) {
        std::uint32_t bits = 0;
        // Without the cast to an unsigned byte, one from 80 hex up could extend its sign over the
        // higher bits.
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t(std::uint8_t(bytes[sample * 4 + i])) << 8 * i;
        samples[sample] = std::bit_cast<float>(bits);
    }
}

std::string GetData16(const AudioClip& clip) {
    std::string bytes;
    // Decoded Vorbis overshoots a little, which must not wrap round.
    for (const float sample : clip.sound.Samples())
        bytes += LittleEndian(TruncateToInt(std::clamp(sample, -1.f, 1.f) * 32767), 2);
    return bytes;
}

std::string EncodeToWAV(const AudioClip& clip) {
    constexpr int Pcm = 1;
    const std::size_t channels = clip.sound.channels;
    const std::size_t rate = clip.sound.sampleRate;
    const auto chunk = [](const char* name, const std::string& content) {
        return name + LittleEndian(content.size(), 4) + content;
    };
    // Stereo at 44100 gives 176400 bytes a second and 4 bytes for each pair of samples.
    const std::string format = LittleEndian(Pcm, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                               LittleEndian(rate * channels * 2, 4) + LittleEndian(channels * 2, 2) +
                               LittleEndian(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", GetData16(clip)));
}

} // namespace zavvo::AudioClipExtension
