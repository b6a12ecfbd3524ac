/*
 * Plays sounds through the audio manager and listens to what the sound device puts out, follows
 * audio sources until they are free again, and checks how picked files and WAV bytes become clips.
 * The tests with timing move the engine on by steps, so a sound's end is reached by stepping and
 * not by waiting.
 */
#include "services/audio/AudioManager.h"
#include "platform/files/Files.h"
#include "services/audio/AudioPickerListener.h"
#include "services/audio/AudioSourceExtensions.h"
#include "support/EngineTest.h"
#include "support/SampleAssets.h"
#include "support/TemporaryFolder.h"

namespace zavvo {

using AudioServices = EngineTest;

TEST_F(AudioServices, EveryInterfaceSoundIsHeard) {
    // Goes through the values by number, so those from Startup to Confirm must follow each other
    // without a gap. 0 lies outside them and must throw.
    for (int number = static_cast<int>(UiSound::Startup); number <= static_cast<int>(UiSound::Confirm); ++number) {
        AudioManager::I().PlaySound(static_cast<UiSound>(number));
        EXPECT_GT(std::ranges::max(SoundDevice::Capture(3)), 0.01) << number;
    }
    EXPECT_THROW(AudioManager::I().PlaySound(static_cast<UiSound>(0)), std::out_of_range);
    EXPECT_EQ(AudioManager::I().SoundNames().back(), "None");
    EXPECT_EQ(AudioManager::I().GetSoundByName("None"), nullptr);
}

TEST_F(AudioServices, TheBuiltInSoundsWaitInTheirFilesUntilTheyArePlayed) {
    const AudioManager::Clip boing = AudioManager::I().GetSoundByName("boing");
    ASSERT_TRUE(boing);
    EXPECT_FALSE(boing->sound.HoldsSamples());
    // The length is known although no samples are held in memory.
    EXPECT_GT(boing->sound.Seconds(), 0.1f);
    AudioManager::I().PlayClipAtPoint(boing, {});
    EXPECT_GT(std::ranges::max(SoundDevice::Capture(0.5f)), 0.01);
    EXPECT_FALSE(boing->sound.HoldsSamples());
}

TEST_F(AudioServices, SourcesAreGivenBackWhenTheirSoundEnds) {
    AudioManager& audio = AudioManager::I();
    const auto clip = AudioClip::Decode("half", SampleWav(0.5f));
    audio.PlayClipAtPoint(clip, {1, 2, 0});
    AudioSource& first = audio.PlayAsAudioSource(clip);
    int done = 0;
    AudioSourceExtensions::AddOnDoneCallback(first, [&](AudioSource&) { ++done; });
    Step(10);
    // The half-second clip is still playing after ten steps, so its source is taken and another
    // must be given.
    EXPECT_NE(&audio.PlayAsAudioSource(clip), &first);
    EXPECT_EQ(done, 0);

    Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Node::Find("One shot audio"), nullptr);
    // After ten more steps the sound has ended, and the same source is handed out again.
    EXPECT_EQ(&audio.GetAudioSource(clip, true), &first);
}

TEST_F(AudioServices, APickedFileIsASoundOrAFailure) {
    const TemporaryFolder folder;
    std::vector<std::string> events;
    AudioPickerListener& listener = AudioPickerListener::I();
    listener.onAudioLoad.Subscribe([&](auto&, auto& clip, auto&) { events.push_back(clip->name); });
    listener.onAudioFail.Subscribe([&](auto& key) { events.push_back(key); });

    Files::Write(folder / "good.wav", SampleWav());
    // WAV bytes under an mp3 name: they are the same bytes that load as good.wav, yet this file is
    // reported as a failure.
    Files::Write(folder / "good.mp3", SampleWav());
    Files::Write(folder / "bad.ogg", "noise");
    for (const char* name : {"good.wav", "good.mp3", "bad.ogg", "missing.wav"})
        listener.OnAudioSuccess(folder / name);
    const std::string failed = "dsc_audio_mp3_error";
    EXPECT_THAT(events, testing::ElementsAre("good", failed, failed, failed));
}

TEST(AudioClipBytes, SurviveTheRoundTrip) {
    const AudioClip clip{.sound = {.channels = 2, .sampleRate = 22050, .samples = {0, 0.25f, -1, 1.2f}}};
    const std::string wav = AudioClipExtension::EncodeToWAV(clip);
    // A WAV header of 44 bytes, then four samples of two bytes each.
    EXPECT_EQ(wav.size(), 44 + 8);
    const Sound read = Sound::Decode(wav).value();
    EXPECT_EQ(std::pair(read.channels, read.sampleRate), std::pair(2, 22050));
    // 1.2 is cut to 1, the loudest a 16-bit sample can hold. The tolerance covers the rounding to
    // 16 bits, whose steps are about 0.00003.
    EXPECT_THAT(read.samples, testing::Pointwise(testing::FloatNear(1e-4), {0.f, 0.25f, -1.f, 1.f}));

    AudioClip shorter{.sound = {.samples = {9, 9}}};
    // The target keeps its length of two, so the last two of the four samples are dropped.
    AudioClipExtension::SetData(shorter, AudioClipExtension::GetData(clip));
    EXPECT_THAT(shorter.sound.samples, testing::ElementsAre(0, 0.25f));
}

} // namespace zavvo
