/*
 * Reads a sound's JSON recipe into instruments and timed notes. ReadRecipe lays each voice over a
 * named instrument and reads it as an effect with a fixed step or, if the recipe has chords, as a
 * song in which each chord lasts one bar. Both ways lead to AddSteps, which turns a row of steps
 * into notes and has ReadPitch resolve each pitch against the octave and the bar's chord. Mistakes
 * in chords or voices are rethrown with the sound's name in front.
 */
#include "Recipe.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zavvo::Synth {
namespace {

using nlohmann::json;

struct Chord {
    int root = 0; ///< Semitones from C, between the G below and the F sharp above.
    bool minor = false;
};

/// What the numbers in a bar refer to.
struct Harmony {
    // Null in an effect, where chord degrees are refused. Otherwise it points into the song's
    // chord list and must not outlive it.
    const Chord* chord = nullptr;
    int octave = 4;
};

// Empty pieces are dropped, so doubled spaces, or spaces beside a bar line, add no steps.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

/// Takes a note name such as "F#" off the front of `text`, and returns its semitones above C.
int TakeNoteName(std::string& text) {
    // The position in this string is the number of semitones, with dots for the black keys: F is
    // at 5 and B at 11.
    const auto letter = std::string_view("C.D.EF.G.A.B").find(text.front());
    if (letter == std::string_view::npos)
        throw std::runtime_error("\"" + text + "\" is not a note");
    // For a one-letter name text[1] is the string's terminating null, which counts as no
    // accidental.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    // May leave the range 0 to 11: "Cb" gives -1, so "Cb4" comes out as 59, the B below middle C.
    return static_cast<int>(letter) + accidental;
}

int PitchOfC(int octave) {
    // Octave 4 gives 12 * 5 = 60, middle C.
    return 12 * (octave + 1);
}

// Takes "x" for the C of the voice's octave, a note with its octave such as "F#3", or a degree of
// the chord such as "5". The text is a copy because TakeNoteName eats its front.
int ReadPitch(std::string text, const Harmony& harmony) {
    if (text == "x")
        return PitchOfC(harmony.octave);
    // Digits come before letters in ASCII, so this separates note names from degrees.
    if (text.front() >= 'A') {
        const int semitones = TakeNoteName(text);
        // "F#3" leaves "3" once the name is taken: 12 * 4 + 6 = 54.
        return PitchOfC(std::stoi(text)) + semitones;
    }
    if (!harmony.chord)
        throw std::runtime_error("\"" + text + "\" needs chords");
    const int third = harmony.chord->minor ? 3 : 4;
    // Semitones above the root. For A minor, with its root at -3, "3" in octave 4 gives 60 - 3 + 3
    // = 60. A degree not listed makes at() throw.
    const std::map<std::string, int> degrees{{"1", 0},  {"3", third},       {"5", 7},
                                             {"8", 12}, {"10", 12 + third}, {"12", 19}};
    return PitchOfC(harmony.octave) + harmony.chord->root + degrees.at(text);
}

std::vector<Chord> ReadChords(const std::string& text) {
    std::vector<Chord> chords;
    for (std::string& name : Split(text, ' ')) {
        const int root = TakeNoteName(name);
        // G is 7 semitones above C and becomes -5, which keeps the roots within an octave around
        // C. What is left of the name decides the mode, and only "m" gives minor.
        chords.push_back({root > 6 ? root - 12 : root, name == "m"});
    }
    return chords;
}

void AddSteps(const std::vector<std::string>& steps, double start, double stepLength, const Harmony& harmony,
              std::vector<Note>& notes) {
    for (size_t step = 0; step < steps.size(); ++step) {
        // A hold was already counted by the note before it; one that follows a rest, or opens the
        // row, stays silent.
        if (steps[step] == "." || steps[step] == "-")
            continue;
        // With steps of 0.25 seconds, "1 - - ." gives one note of 0.75. Counting stops at the end
        // of the row, so a song's note cannot be held into the next bar.
        size_t held = 1;
        while (step + held < steps.size() && steps[step + held] == "-")
            ++held;
        // Pitches joined by "+" start together and share one length.
        for (const std::string& pitch : Split(steps[step], '+'))
            notes.push_back({start + step * stepLength, held * stepLength, ReadPitch(pitch, harmony)});
    }
}

Wobble ReadWobble(const json& voice, const char* key) {
    const auto [rate, depth] = voice.value(key, std::pair(0.0, 0.0));
    return {rate, depth};
}

Instrument ReadInstrument(const json& voice) {
    Instrument instrument;
    // A partial is [ratio, level] or [ratio, level, decay].
    for (const json& partial : voice.value("partials", json::array()))
        instrument.partials.push_back(
            {partial.at(0), partial.at(1), partial.size() > 2 ? partial[2].get<double>() : 0});
    // The fallback here and below is the field's own initial value, so the defaults live only in
    // the struct.
    instrument.noise = voice.value("noise", instrument.noise);
    instrument.attack = voice.value("attack", instrument.attack);
    instrument.decay = voice.value("decay", instrument.decay);
    instrument.release = voice.value("release", instrument.release);
    instrument.bend = voice.value("bend", instrument.bend);
    instrument.vibrato = ReadWobble(voice, "vibrato");
    instrument.tremolo = ReadWobble(voice, "tremolo");
    instrument.resonance = voice.value("resonance", instrument.resonance);
    instrument.gain = voice.value("gain", instrument.gain);
    // A voice has one filter at most: where several keys are present, the last in this order
    // replaces the others, so "highpass" wins over "lowpass".
    for (const auto& [key, kind] : {std::pair("lowpass", FilterKind::LowPass),
                                    {"bandpass", FilterKind::BandPass},
                                    {"highpass", FilterKind::HighPass}}) {
        if (voice.contains(key)) {
            instrument.filter = kind;
            instrument.cutoff = voice[key].get<Curve>();
        }
    }
    return instrument;
}

// Without "notes" an effect is a single "x", and the default harmony puts it at pitch 60. "step"
// is required and sets the seconds for each step.
std::vector<Note> ReadEffectNotes(const json& voice) {
    std::vector<Note> notes;
    AddSteps(Split(voice.value("notes", "x"), ' '), voice.value("at", 0.0), voice.at("step"), {}, notes);
    return notes;
}

std::vector<Note> ReadSongNotes(const json& voice, const std::vector<Chord>& chords, double barLength) {
    std::vector<std::string> bars;
    for (const json& line : voice.at("bars")) {
        for (const std::string& bar : Split(line, '|'))
            bars.push_back(bar);
    }
    // The bars repeat under the chords, so their number must divide the chords': 4 bars play twice
    // under 8 chords, while 3 are refused. Testing for empty first avoids a modulo by zero.
    if (bars.empty() || chords.size() % bars.size() != 0)
        throw std::runtime_error("the bars of a voice do not fill the song evenly");

    std::vector<Note> notes;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const auto steps = Split(bars[bar % bars.size()], ' ');
        // The steps of a bar share its length, so bars may differ in rhythm: in 2 seconds, 8 steps
        // last 0.25 each and 6 last a third.
        AddSteps(steps, bar * barLength, barLength / steps.size(), {&chords[bar], voice.value("octave", 4)}, notes);
    }
    return notes;
}

} // namespace

Recipe ReadRecipe(const json& recipe, const json& instruments) {
    Recipe result{.name = recipe.at("name"), .room = recipe.value("room", 0.0)};
    try {
        const auto chords = ReadChords(recipe.value("chords", ""));
        // 4 beats at a tempo of 120 last 4 * 60 / 120 = 2 seconds. Only a recipe with chords needs
        // a tempo.
        const double barLength = chords.empty() ? 0 : recipe.value("beats", 4) * 60 / recipe.at("tempo").get<double>();
        // Stays 0 without chords, which tells Render that the sound plays once.
        result.loopLength = chords.size() * barLength;
        for (const json& changes : recipe.at("voices")) {
            // A copy, since update() overwrites the instrument's keys with the voice's own and
            // other voices may use the same instrument.
            json voice = instruments.at(changes.at("on").get<std::string>());
            voice.update(changes);
            result.voices.push_back({ReadInstrument(voice), chords.empty() ? ReadEffectNotes(voice)
                                                                           : ReadSongNotes(voice, chords, barLength)});
        }
    } catch (const std::exception& error) {
        throw std::runtime_error("In \"" + result.name + "\": " + error.what());
    }
    return result;
}

} // namespace zavvo::Synth
