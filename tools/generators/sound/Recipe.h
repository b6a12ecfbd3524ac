#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zavvo::Synth {

/// Values spread evenly over the length of a note, joined by straight lines.
using Curve = std::vector<double>;

struct Partial {
    double ratio = 1; ///< To the note's frequency.
    double level = 1;
    double decay = 0; ///< Seconds to fall to 1/e; 0 keeps the level.
};

struct Wobble {
    double rate = 0; ///< Hertz.
    double depth = 0;
};

enum class FilterKind { None, LowPass, BandPass, HighPass };

/// What one note sounds like. Times are in seconds.
struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;
    double attack = 0.004;
    double decay = 0;      ///< Time to fall to 1/e; 0 keeps the level.
    double release = 0.03; ///< The fade that follows the note's length.
    Curve bend{0};         ///< Semitones.
    Wobble vibrato;        ///< Depth in semitones.
    Wobble tremolo;        ///< Depth from 0 to 1.
    FilterKind filter = FilterKind::None;
    Curve cutoff; ///< Hertz.
    double resonance = 0.7;
    double gain = 1;
};

struct Note {
    double start = 0;
    double length = 0;
    int pitch = 0; ///< In semitones; middle C is 60.
};

struct Voice {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Recipe {
    std::string name;
    std::vector<Voice> voices;
    double room = 0;       ///< How much reverberation is mixed in, from 0 to 1.
    double loopLength = 0; ///< Seconds; 0 for a sound that plays once.
};

/// Reads a recipe as resources/sounds/README.md describes it, and throws on a mistake in it.
Recipe ReadRecipe(const nlohmann::json& recipe, const nlohmann::json& instruments);

} // namespace zavvo::Synth
