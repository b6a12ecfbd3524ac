/*
 * Renders a recipe into one channel of samples. Render mixes the notes of each voice into a shared
 * buffer, adds the room, removes the rumble, folds or trims the tail and finally scales the result
 * to the requested level. RenderNote builds a note from sine partials and noise, shaped by a
 * filter and an envelope. The order of the stages matters: the room lengthens the sound, so the
 * tail is handled after it, and the gain has to be measured on the otherwise finished samples.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>

namespace zavvo::Synth {
namespace {

constexpr double Pi = std::numbers::pi;

size_t SampleCount(double seconds) {
    // Rounds to the nearest sample, so 0.1 seconds is 4410. The time must not be negative, as the
    // result is unsigned.
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

double Amplitude(double decibels) {
    // 0 decibels give 1 and -20 give 0.1.
    return std::pow(10, decibels / 20);
}

/// Rises from 0 to 1 without a corner, which would be heard as a click.
double Ease(double progress) {
    // The clamp lets callers pass times from outside a fade, which then count as its start or its
    // end.
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Needs at least one point and a progress of 0 or more. Past 1 the last value holds, as it does
// during a note's release. For the points 0 and 12, a progress of 0.25 gives 3.
double ValueAt(const Curve& curve, double progress) {
    const double position = std::min(progress, 1.0) * (curve.size() - 1);
    const auto index = static_cast<size_t>(position);
    // At the last point there is no next one, so the index is limited and the point is blended
    // with itself.
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - index);
}

double ValueAt(const Wobble& wobble, double time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * Pi * wobble.rate * time);
}

/// What a level that falls to 1/e in `decay` seconds is multiplied by at each sample.
double DecayFactor(double decay) {
    return decay > 0 ? std::exp(-1 / (decay * SampleRate)) : 1;
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    // Resonance is inverted into damping, so it must be above 0.
    Filter(FilterKind kind, double resonance) : kind(kind), damping(1 / resonance) {}

    double Process(double input, double cutoff) {
        // The tangent grows without bound towards half the sample rate, so the cutoff must stay
        // below 22050 Hz.
        const double g = std::tan(Pi * cutoff / SampleRate);
        // The high output depends on band and low, which depend on it in turn. Solving for it
        // first closes that loop within the same sample, without a delay.
        const double high = (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        // Both states are overwritten only after the three outputs have been worked out from the
        // old ones.
        bandState = g * high + band;
        lowState = g * band + low;
        return kind == FilterKind::LowPass ? low : kind == FilterKind::BandPass ? band : high;
    }

private:
    FilterKind kind;
    double damping;
    double bandState = 0;
    double lowState = 0;
};

// The result is longer than the note by the instrument's release. Bend and cutoff run over the
// note's own length, vibrato and tremolo over absolute time.
Samples RenderNote(const Instrument& instrument, const Note& note) {
    // Partials fade out below this frequency, well before they would alias.
    constexpr double Ceiling = 12000;

    std::vector<double> levels, decays;
    for (const Partial& partial : instrument.partials) {
        levels.push_back(partial.level);
        decays.push_back(DecayFactor(partial.decay));
    }
    const double decay = DecayFactor(instrument.decay);
    const double duration = note.length + instrument.release;
    // Seeding with the pitch gives the same noise on each run, so a recipe renders reproducibly.
    std::mt19937 random(note.pitch);
    Filter filter(instrument.filter, instrument.resonance);
    double level = instrument.gain;
    double phase = 0;

    Samples samples(SampleCount(duration));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double pitch =
            note.pitch + ValueAt(instrument.bend, time / note.length) + ValueAt(instrument.vibrato, time);
        // Pitch 69 is A at 440 Hz and 12 semitones double the frequency, so 57 gives 220 Hz.
        const double frequency = 440 * std::exp2((pitch - 69) / 12);

        // The quotient lies between 0 and 2, so the noise spans -1 to 1 before its level is
        // applied.
        double value = instrument.noise * (2.0 * random() / random.max() - 1);
        for (size_t p = 0; p < levels.size(); ++p) {
            const double ratio = instrument.partials[p].ratio;
            // A partial is at full level up to 6000 Hz and silent from 12000; at 9000 it gets
            // Ease(0.5) = 0.5.
            value += levels[p] * Ease(2 - 2 * ratio * frequency / Ceiling) * std::sin(ratio * phase);
            levels[p] *= decays[p];
        }
        if (instrument.filter != FilterKind::None)
            value = filter.Process(value, ValueAt(instrument.cutoff, time / note.length));

        // The second factor stays at 1 until the note's length is reached, because until then at
        // least the whole release remains.
        const double envelope = Ease(time / instrument.attack) * Ease((duration - time) / instrument.release);
        samples[i] = static_cast<float>(value * level * envelope * (1 + ValueAt(instrument.tremolo, time)));
        level *= decay;
        // Summing the phase keeps the wave continuous while bend and vibrato change the frequency.
        // It is not wrapped at a full turn, since partials with fractional ratios would jump
        // there.
        phase += 2 * Pi * frequency / SampleRate;
    }
    return samples;
}

void Mix(const Voice& voice, Samples& mix) {
    // A song plays the same few notes hundreds of times.
    std::map<std::pair<int, double>, Samples> rendered;
    for (const Note& note : voice.notes) {
        // The start time does not affect a note's samples, so pitch and length are enough as a
        // key. The instrument is not part of it, so the cache must not be shared between voices.
        Samples& samples = rendered[{note.pitch, note.length}];
        if (samples.empty())
            samples = RenderNote(voice.instrument, note);
        const size_t start = SampleCount(note.start);
        // Resizing may move the buffer, so it has to come before the span and the iterator are
        // taken.
        mix.resize(std::max(mix.size(), start + samples.size()));
        // Adds to what is already there, so overlapping notes and earlier voices sum up.
        std::ranges::transform(samples, std::span(mix).subspan(start), mix.begin() + start, std::plus());
    }
}

/// Echoes that repeat at unrelated intervals, each duller than the last.
void AddRoom(Samples& samples, double amount) {
    constexpr double Tail = 1.5;
    constexpr double DecayTime = 0.16;

    samples.resize(samples.size() + SampleCount(Tail));
    // Each delay line is fed from this copy, so the lines run side by side and do not echo one
    // another.
    const Samples dry = samples;
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619}) {
        // Longer lines lose more on each round, about 0.83 remaining at 0.0297 seconds and 0.68 at
        // 0.0619, so that all fade at the same rate over time.
        const double feedback = std::exp(-delay / DecayTime);
        std::vector<double> line(SampleCount(delay));
        double echo = 0;
        for (size_t i = 0, slot = 0; i < dry.size(); ++i) {
            // Moves halfway from the previous value to the delayed one, a gentle low-pass that
            // dulls the echo on each round.
            echo += 0.5 * (line[slot] - echo);
            // The line is a ring: the slot was read just above and now takes the sample that comes
            // back one delay later.
            line[slot] = dry[i] + feedback * echo;
            samples[i] += static_cast<float>(amount * echo / 4);
            slot = slot + 1 < line.size() ? slot + 1 : 0;
        }
    }
}

/// Takes out what is too low to hear, and with it any offset.
void RemoveRumble(Samples& samples) {
    // About 0.0036, so the running mean follows only slow movement, below roughly 25 Hz, and
    // subtracting it leaves the rest.
    const double rate = 2 * Pi * 25 / SampleRate;
    double mean = 0;
    for (float& sample : samples) {
        mean += rate * (sample - mean);
        sample -= static_cast<float>(mean);
    }
}

double Peak(const Samples& samples) {
    // The projection compares magnitudes but max returns the sample with its sign, hence the outer
    // abs: 0.2 and -0.9 give 0.9. There must be at least one sample.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double Loudness(const Samples& samples) {
    const size_t window = SampleCount(0.1);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Adds the newest square and takes off the one that leaves the window, so a single pass
        // covers every position.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even for a shorter sound, which therefore measures as quieter.
    return std::sqrt(loudest / window);
}

void WrapTail(Samples& samples, size_t length) {
    // In a loop of 100 samples, sample 230 is added to sample 30. Targets lie below length and
    // sources from it upwards, so nothing is added twice.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    // Also pads with silence when the sound is shorter than its loop.
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    // About 0.3 percent of the peak. The loudest sample is never below that, so the loop stops
    // before the buffer is empty.
    const double silence = Peak(samples) * Amplitude(-50);
    while (std::abs(samples.back()) < silence)
        samples.pop_back();
    // The last 441 samples, or all of a shorter sound. Counting back from the end makes the final
    // sample exactly 0.
    const size_t fade = std::min(samples.size(), SampleCount(0.01));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(Ease(static_cast<double>(i) / fade));
}

} // namespace

Samples Render(const Recipe& recipe, Level level) {
    Samples samples;
    for (const Voice& voice : recipe.voices)
        Mix(voice, samples);
    // The gain is found by dividing by the peak and the loudness, so silence is refused up front.
    if (samples.empty() || Peak(samples) == 0)
        throw std::runtime_error("\"" + recipe.name + "\" is silent");
    if (recipe.room > 0)
        AddRoom(samples, recipe.room);
    RemoveRumble(samples);
    if (recipe.loopLength > 0)
        WrapTail(samples, SampleCount(recipe.loopLength));
    else
        TrimTail(samples);

    // Each quotient is the gain that would just reach its limit, so the smaller one respects both:
    // if loudness allows 1.5 and the peak allows 2, the gain is 1.5.
    const double gain = std::min(Amplitude(level.loudness) / Loudness(samples), Amplitude(level.peak) / Peak(samples));
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
    return samples;
}

} // namespace zavvo::Synth
