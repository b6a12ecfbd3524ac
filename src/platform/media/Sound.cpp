/*
 * Decodes WAV and Ogg data held in memory into interleaved floats, with libsndfile reading through
 * the callbacks of `MemoryFile`. `Decode` keeps a copy of the file's bytes, which lets
 * `FreeSamples` drop the samples and `Samples` run `Decode` again later. `freedSamples` is above 0
 * just while they are dropped, and `Changed` ends the arrangement by letting go of the bytes.
 */
#include "platform/media/Sound.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include <sndfile.h>

namespace zavvo {
namespace {

constexpr int MaxSampleRate = 384000;
constexpr sf_count_t FramesPerRead = 4096;

/// Lets libsndfile read from memory.
struct MemoryFile {
    // Borrowed, so the bytes must outlive the open file. `position` stays between 0 and their
    // length.
    std::string_view bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int origin, void* self) {
        const sf_count_t base = origin == SEEK_CUR ? Tell(self) : origin == SEEK_END ? Length(self) : 0;
        // Limits the offset before adding it, so the sum can neither overflow nor leave the data:
        // at 90 of 100 bytes, a step of 50 becomes 10.
        return Of(self).position = base + std::clamp(offset, -base, Length(self) - base);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        // `copy` takes no more than what is left, so a read at the end gives 0. It would throw for
        // a position past the end, which `Seek` rules out.
        const auto copied = static_cast<sf_count_t>(Of(self).bytes.copy(static_cast<char*>(target), count, Tell(self)));
        Of(self).position += copied;
        return copied;
    }
};

} // namespace

std::optional<Sound> Sound::Decode(std::string_view bytes) {
    // The library knows dozens of formats; strangers' files get to meet only these two parsers.
    if (!bytes.starts_with("RIFF") && !bytes.starts_with("OggS"))
        return std::nullopt;
    MemoryFile memory{bytes};
    // The null is the callback for writing, which a file opened for reading does not need.
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
    if (!file || info.channels < 1 || info.samplerate < 1 || info.samplerate > MaxSampleRate)
        return std::nullopt;

    // Mono and stereo stay as they are; more channels become one.
    Sound sound{info.channels > 2 ? 1 : info.channels, info.samplerate};
    // The length in the header is only a claim, so memory grows with what really decodes.
    std::vector<float> block(FramesPerRead * info.channels);
    for (sf_count_t frames = 0; (frames = sf_readf_float(file.get(), block.data(), FramesPerRead)) > 0;) {
        // Checked before the block is added, and counted after mixing.
        if (sound.samples.size() + frames * sound.channels > MaxSamples)
            return std::nullopt;
        // How many input samples make one output sample: 6 for six channels, whose average is
        // taken, and 1 for mono or stereo, which passes each sample through.
        const int mixed = info.channels / sound.channels;
        for (auto from = block.begin(); from != block.begin() + frames * info.channels; from += mixed) {
            const float sample = std::accumulate(from, from + mixed, 0.f) / static_cast<float>(mixed);
            // NaN is caught separately, as `clamp` would let it through; infinities end up at -1
            // or 1.
            sound.samples.push_back(std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f));
        }
    }
    if (sound.samples.empty())
        return std::nullopt;
    sound.samples.shrink_to_fit();
    // Shared by copies of the sound, which therefore do not repeat the bytes.
    sound.file = std::make_shared<const std::string>(bytes);
    return sound;
}

const std::vector<float>& Sound::Samples() const {
    if (freedSamples > 0) {
        std::optional<Sound> again = Decode(*file);
        // The count must match, as `Frames` has gone by it in the meantime.
        if (again && again->samples.size() == freedSamples) {
            samples = std::move(again->samples);
        } else {
            // The file's bytes decoded once, so this would be a fault of the decoder's own; silence keeps the length.
            Log::Error("A sound of {} samples could not be decoded again", freedSamples);
            samples.assign(freedSamples, 0);
        }
        freedSamples = 0;
    }
    return samples;
}

void Sound::FreeSamples() const {
    // Without samples there is nothing to do, so a second call cannot overwrite the count with 0.
    if (file && !samples.empty()) {
        freedSamples = samples.size();
        // Assigning a new vector releases the capacity, which `HoldsSamples` looks at.
        samples = std::vector<float>();
    }
}

std::vector<float>& Sound::Changed() {
    // Has to come before the bytes are dropped, as freed samples are decoded from them. Without
    // the bytes, `FreeSamples` leaves the samples alone from then on.
    Samples();
    file = nullptr;
    return samples;
}

} // namespace zavvo
