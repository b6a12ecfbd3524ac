/*
 * Checks sound decoding and the playing of voices by listening to what the device would put out.
 * Without speakers, Advance and Capture move the time on, so the tests can count how much of a
 * sound is left. OpenSpeakers changes that: voices then run by real time and the test has to wait.
 * The functions of SoundDevice share one device, which Close gives up.
 */
#include "platform/files/Files.h"
#include "platform/media/SoundDevice.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <chrono>
#include <thread>

namespace zavvo {
namespace {

using namespace SoundDevice;

std::shared_ptr<Sound> Tone(float seconds, int channels = 1) {
    auto sound = std::make_shared<Sound>(Sound{channels, 22050});
    // Half a second gives 11025 frames, each with the same value in every channel.
    for (int frame = 0; frame < seconds * 22050; ++frame)
        sound->samples.insert(sound->samples.end(), channels, 0.5f * std::sin(frame * 0.1f));
    return sound;
}

std::string Encode(const Sound& sound, int format) {
    const TemporaryFolder folder;
    SF_INFO info{.samplerate = sound.sampleRate, .channels = sound.channels, .format = format};
    SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    sf_write_float(file, sound.samples.data(), std::ssize(sound.samples));
    sf_close(file);
    return Files::Read(folder / "sound").value();
}

/// The peak of the next tenth of a second, once a change has faded in.
float Loudness() {
    Advance(0.05f);
    return std::ranges::max(Capture(0.1f));
}

} // namespace

TEST(Sound, DecodesWavAndVorbisOnly) {
    const auto tone = Tone(0.5f, 2);
    for (const int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS}) {
        const std::string bytes = Encode(*tone, format);
        const auto sound = Sound::Decode(bytes);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->channels, 2);
        EXPECT_FLOAT_EQ(sound->Seconds(), 0.5f);
        // Sample 5000 is the left one of frame 2500. Vorbis is lossy, hence the wide tolerance.
        EXPECT_NEAR(sound->samples[5000], tone->samples[5000], 0.05);
        EXPECT_FALSE(Sound::Decode(bytes.substr(0, 30)));
    }
    // Six equal channels come back as one at the same level, where a plain sum would be six times
    // as loud.
    const auto surround = Sound::Decode(Encode(*Tone(0.5f, 6), SF_FORMAT_WAV | SF_FORMAT_FLOAT)).value();
    EXPECT_THAT(surround.samples, testing::Pointwise(testing::FloatNear(1e-5), Tone(0.5f)->samples));
    EXPECT_FALSE(Sound::Decode(Encode(*tone, SF_FORMAT_AIFF | SF_FORMAT_PCM_16)));
}

TEST(SoundDevice, AVoiceIsHeardAtItsVolumeUntilItEnds) {
    EXPECT_FALSE(Sounding());
    const Voice voice = Play(Tone(1));
    EXPECT_TRUE(Sounding());
    const float full = Loudness();
    EXPECT_GT(full, 0.2f);
    SetVolume(voice, 0.25f);
    EXPECT_NEAR(Loudness(), full / 4, 0.01);

    Pause(voice);
    Advance(5);
    EXPECT_FALSE(IsPlaying(voice));
    EXPECT_FALSE(Sounding());
    EXPECT_LT(Loudness(), 0.001f);

    // The 5 s of pause must not count. Played so far are two Loudness calls of 0.15 s each; 0.6 s
    // more makes 0.9 of 1 s, and the next 0.2 s passes the end.
    Resume(voice);
    Advance(0.6f);
    EXPECT_TRUE(IsPlaying(voice));
    Advance(0.2f);
    // A voice that has ended cannot be brought back.
    Resume(voice);
    EXPECT_FALSE(IsPlaying(voice));
    EXPECT_FALSE(Sounding());
    EXPECT_LT(Loudness(), 0.001f);
}

TEST(SoundDevice, ADecodedSoundLeavesItsSamplesToTheDeviceAndIsTheSameWhenReadOrPlayedAgain) {
    const std::string file = Encode(*Tone(0.5f), SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const auto sound = std::make_shared<const Sound>(Sound::Decode(file).value());
    // Copied before playing, which empties the sound's own samples.
    const std::vector<float> decoded = sound->samples;
    Play(sound);
    EXPECT_GT(Loudness(), 0.2f);
    EXPECT_FALSE(sound->HoldsSamples());
    EXPECT_FLOAT_EQ(sound->Seconds(), 0.5f);

    // A device of its own, as when the speakers are opened again.
    Close();
    Play(sound);
    EXPECT_GT(Loudness(), 0.2f);
    EXPECT_FALSE(sound->HoldsSamples());
    EXPECT_EQ(sound->Samples(), decoded);

    // Samples that were made or changed here have nowhere else to come from.
    const auto tone = Tone(0.2f);
    Play(tone);
    EXPECT_TRUE(tone->HoldsSamples());
    Sound changed = Sound::Decode(file).value();
    // Changed brings the freed samples back before handing them out, and from then on FreeSamples
    // must keep them, or the 1 would be lost.
    changed.FreeSamples();
    changed.Changed()[0] = 1;
    changed.FreeSamples();
    EXPECT_EQ(changed.Samples()[0], 1);
    Close();
}

TEST(SoundDevice, MusicLoopsOnThroughAFloodOfEffects) {
    const Voice music = Play(Tone(0.1f, 2), 1, true);
    const auto effect = Tone(0.2f);
    Voice last = Voice::None;
    for (int i = 0; i < 1000; ++i)
        last = Play(effect);
    // The newest effect must get a voice even after 999 others, yet not at the expense of the
    // music.
    EXPECT_TRUE(IsPlaying(last));

    Advance(1);
    EXPECT_TRUE(IsPlaying(music));
    Stop(music);
    EXPECT_LT(Loudness(), 0.001f);
}

TEST(SoundDevice, SpeakersRestWhileNoVoiceIsLeftOrPlaying) {
    // OpenAL Soft has to find this before it opens a device; its null driver keeps time without a
    // sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    OpenSpeakers();
    EXPECT_TRUE(SpeakersResting()) << "A window that never plays a sound has no frame that tells the speakers to rest";
    Advance(0.02f);
    EXPECT_TRUE(SpeakersResting());

    const Voice voice = Play(Tone(0.05f));
    EXPECT_FALSE(SpeakersResting());
    Advance(0.02f);
    EXPECT_FALSE(SpeakersResting());
    for (int wait = 0; wait < 100 && IsPlaying(voice); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(IsPlaying(voice)) << "Sounds go on by real time through the speakers";
    EXPECT_FALSE(Sounding());
    // Advance is what puts the speakers to rest, while Play and Resume wake them at once.
    Advance(0.02f);
    EXPECT_TRUE(SpeakersResting());

    // A paused game keeps its music, paused.
    const Voice music = Play(Tone(1), 1, true);
    Advance(0.02f);
    Pause(music);
    Advance(0.02f);
    EXPECT_TRUE(SpeakersResting());
    EXPECT_FALSE(Sounding());
    Resume(music);
    EXPECT_TRUE(Sounding());
    EXPECT_FALSE(SpeakersResting());
    Advance(0.02f);
    EXPECT_FALSE(SpeakersResting());
    EXPECT_TRUE(IsPlaying(music));
    Close();
}

} // namespace zavvo
