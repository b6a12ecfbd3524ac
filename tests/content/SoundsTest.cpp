/*
 * Decodes the sounds that ship and checks loudness, loop seam and length. Interface sounds are
 * found by walking their folder, while game sounds and songs are found through JSON catalogues
 * whose names must lead to real files. LoadClean does the shared checks and hands the decoded
 * sound back for the stricter ones.
 */
#include "platform/Json.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/media/Sound.h"

#include <gmock/gmock.h>

namespace zavvo {
namespace {

using testing::MatchesRegex;

Json Catalogue(const char* file, const char* list) {
    return ParseJson(Files::Read(Paths::Share() / file).value()).value().at(list);
}

/// Loads a sound that ships, and checks that it can be heard, stays under `highestPeak` and repeats without a click.
Sound LoadClean(const std::string& file, float highestPeak) {
    SCOPED_TRACE(file);
    const Sound sound = Sound::Decode(Files::Read(Paths::Share() / file).value()).value();
    const auto [lowest, highest] = std::ranges::minmax(sound.samples);
    // The peak counts both directions: samples from -0.4 to 0.2 give 0.4, which passes a limit of
    // 0.8 but not 0.3.
    EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.05f), testing::Lt(highestPeak)));
    // On repeat the last sample is followed by the first, and a jump between them is heard as a
    // click.
    EXPECT_NEAR(sound.samples.back(), sound.samples.front(), 0.015f);
    return sound;
}

TEST(Sounds, InterfaceSoundsAreShortAndSoft) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Share() / "Sound")) {
        EXPECT_LT(LoadClean("Sound/" + file.path().filename().string(), 0.3f).Seconds(), 1) << file;
        ++count;
    }
    // An exact count: adding or removing a file in the folder means changing this number.
    EXPECT_EQ(count, 21);
}

TEST(Sounds, EveryGameSoundInTheCatalogueIsFoundByItsLowerCaseName) {
    const Json sounds = Catalogue("LocalAssetJsons/sounds.json", "sounds");
    EXPECT_GE(sounds.size(), 24u);
    // A file without an entry makes the counts differ; an entry without a file fails in the loop
    // below.
    EXPECT_EQ(std::ssize(sounds), std::distance(std::filesystem::directory_iterator(Paths::Share() / "Sfx"), {}));
    for (const Json& entry : sounds) {
        EXPECT_THAT(JsonText(entry, "asset_uuid"), MatchesRegex("[a-z]+(-[a-z0-9]+)+"));
        std::string name = JsonText(entry, "name");
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        LoadClean("Sfx/" + name + ".wav", 0.8f);
    }
}

TEST(Sounds, SongsLoopWithoutAClickOrAGap) {
    const Json songs = Catalogue("starter/music.json", "assets");
    EXPECT_GE(songs.size(), 4u);
    for (const Json& entry : songs) {
        EXPECT_THAT(JsonText(entry, "id"), MatchesRegex("[A-Za-z0-9]+"));
        const Sound song = LoadClean("starter/" + JsonText(entry, "file"), 0.8f);
        ASSERT_GT(song.Seconds(), 15);
        // The last twentieth of a second, 2205 samples at 44100 Hz in one channel, must not fade
        // to silence, or the loop would have a gap.
        EXPECT_GT(std::ranges::max(std::span(song.samples).last(song.sampleRate / 20)), 0.005f) << entry;
    }
}

} // namespace
} // namespace zavvo
