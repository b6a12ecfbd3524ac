// Turns the recipes of resources/sounds into sound files and the two catalogues that list them.

#include "Synthesiser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>
#include <sndfile.h>

namespace zavvo::Synth {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Interface sounds are rendered 9 below the game's sounds and the songs in loudness, -25 against
// -16, and with a lower peak.
constexpr Level InterfaceLevel{.loudness = -25, .peak = -12};
constexpr Level GameLevel{.loudness = -16, .peak = -3};
constexpr Level SongLevel{.loudness = -16, .peak = -4};

constexpr int Wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int Ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

// A file that cannot be opened gives the parser nothing to read, so it ends in the same exception
// as malformed text. The rethrow adds the path, since the parser's own message tells only the
// position.
json ReadJson(const fs::path& path) {
    try {
        return json::parse(std::ifstream(path));
    } catch (const json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

void WriteJson(const fs::path& path, const json& value) {
    fs::create_directories(path.parent_path());
    // The endl flushes before the stream is tested, so a full disk is noticed here. Without it,
    // the last bytes would go out in the destructor, where a failure is lost.
    if (!(std::ofstream(path) << value.dump(2) << std::endl))
        throw std::runtime_error("Cannot write " + path.string());
}

// Writes mono at SampleRate; the library converts the float samples to whatever the format asks
// for. An existing file is replaced.
void WriteSound(const fs::path& path, int format, const Samples& samples) {
    fs::create_directories(path.parent_path());
    SF_INFO info{.samplerate = SampleRate, .channels = 1, .format = format};
    // The deleter closes the file on the throwing path too, and is not called for the null that a
    // failed open returns.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    // The Vorbis encoder copies all that it is given onto the stack.
    constexpr size_t Portion = 4096;
    // Portions follow one another without a gap: 10000 samples go out as 4096, 4096 and 1808.
    for (size_t done = 0; done < samples.size(); done += Portion) {
        const auto count = static_cast<sf_count_t>(std::min(Portion, samples.size() - done));
        // The null test comes first, so a file that did not open is never written to. For a null
        // handle, sf_strerror tells why the last open failed.
        if (!file || sf_write_float(file.get(), &samples[done], count) != count)
            throw std::runtime_error("Cannot write " + path.string() + ": " + sf_strerror(file.get()));
    }
}

// These files keep the recipe's name exactly, capitals and spaces included, and get no catalogue.
void MakeInterfaceSounds(const fs::path& recipes, const json& instruments, const fs::path& share) {
    for (const json& entry : ReadJson(recipes / "interface.json")) {
        const Recipe recipe = ReadRecipe(entry, instruments);
        WriteSound(share / "Sound" / (recipe.name + ".wav"), Wav, Render(recipe, InterfaceLevel));
    }
}

void MakeGameSounds(const fs::path& recipes, const json& instruments, const fs::path& share) {
    // An object from category to list of recipes. It needs a name of its own because items() only
    // refers to it, and a temporary could be gone before the loop ends.
    const json categories = ReadJson(recipes / "game.json");
    json catalogue;
    for (const auto& [category, entries] : categories.items()) {
        for (const json& entry : entries) {
            const Recipe recipe = ReadRecipe(entry, instruments);
            // A game finds the clip by its name in lower case, and never asks the server for an id that has a dash.
            std::string clip = recipe.name;
            // "Big Drum" gives the clip "big drum" and the id "sfx-big-drum", while the catalogue
            // shows the name as written. Names that differ only in case would share one file and
            // one id. The unsigned char matters, as tolower is undefined for negative values.
            std::ranges::transform(clip, clip.begin(), [](unsigned char c) { return std::tolower(c); });
            std::string id = "sfx-" + clip;
            std::ranges::replace(id, ' ', '-');

            WriteSound(share / "Sfx" / (clip + ".wav"), Wav, Render(recipe, GameLevel));
            catalogue["sounds"].push_back({{"asset_uuid", id},
                                           {"name", recipe.name},
                                           {"class_name", "ZSoundBehavior"},
                                           {"attributes", "AdditionalFunctionality,MultipleAllowed"},
                                           {"asset_type", "sfx"},
                                           {"icon_filename", "b_sound.png"},
                                           {"category", category}});
        }
    }
    // Comes after all the clips, so an exception above leaves the previous catalogue as it was.
    WriteJson(share / "LocalAssetJsons/sounds.json", catalogue);
}

void MakeSongs(const fs::path& recipes, const json& instruments, const fs::path& share) {
    json catalogue;
    // A directory is listed in no fixed order; the set sorts the paths, so the same folder gives
    // the same catalogue on each run.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(recipes / "songs"), {})) {
        if (path.extension() != ".json")
            continue;
        const Recipe recipe = ReadRecipe(ReadJson(path), instruments);
        // Taken from the file's name, not the recipe's, so a song can be retitled and keep its id:
        // 7.json becomes "song7" and "files/song7.ogg". That path is relative to the starter
        // folder, where music.json lies too.
        const std::string id = "song" + path.stem().string();
        const std::string file = "files/" + id + ".ogg";

        WriteSound(share / "starter" / file, Ogg, Render(recipe, SongLevel));
        catalogue["assets"].push_back(
            {{"id", id}, {"name", recipe.name}, {"asset_type", "music"}, {"categories", {"Songs"}}, {"file", file}});
    }
    WriteJson(share / "starter/music.json", catalogue);
}

} // namespace
} // namespace zavvo::Synth

int main(int argc, char** argv) {
    using namespace zavvo::Synth;
    if (argc != 3) {
        std::cerr << "Usage: make-sounds RECIPE_FOLDER SHARE_FOLDER\n";
        return 2;
    }
    // The first failure ends the run with status 1, and files written before it stay.
    try {
        const fs::path recipes = argv[1];
        const json instruments = ReadJson(recipes / "instruments.json");
        MakeInterfaceSounds(recipes, instruments, argv[2]);
        MakeGameSounds(recipes, instruments, argv[2]);
        MakeSongs(recipes, instruments, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
