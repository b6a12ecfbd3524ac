/*
 * Plays generated hums and checks how long a source plays and how loud the device's output is.
 * Time moves on by explicit steps, while loudness is taken from captured sound.
 */
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace zavvo {
namespace {

class Audio : public EngineTest {
protected:
    // Peaks at 0.25, so two hums together stay below full level.
    static std::shared_ptr<AudioClip> Hum(float seconds) {
        auto clip = std::make_shared<AudioClip>(AudioClip{"hum"});
        for (int i = 0; i < seconds * 44100; ++i)
            clip->sound.samples.push_back(0.25f * std::sin(static_cast<float>(i) * 0.05f));
        return clip;
    }

    // Drops the first twentieth of a second, so the peak is measured after a change has had time
    // to act.
    static float Loudness() {
        SoundDevice::Capture(0.05f);
        return std::ranges::max(SoundDevice::Capture(0.05f));
    }

    AudioSource& source = Node::Create("speaker").AddComponent<AudioSource>();
};

} // namespace

TEST_F(Audio, AClipLastsItsLengthOfUnscaledTimeNotCountingPauses) {
    Time::SetScale(0);
    source.SetClip(Hum(1));
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Step(4, 0.2);
    source.Pause();
    Step(10, 0.2);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    // Played so far: 0.8 seconds, as the pause does not count. This makes 0.9 of 1, and the next
    // step 1.1.
    Step(1, 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ALoopPlaysUntilItIsSwitchedOff) {
    source.SetClip(Hum(0.2f));
    source.Play();
    source.SetLoop(true);
    Step(30);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    Step(10);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, OneShotsOverlapFollowTheVolumeAndEndWithTheirNode) {
    const auto hum = Hum(2);
    source.PlayOneShot(hum);
    const float one = Loudness();
    source.Stop();

    source.PlayOneShot(hum);
    source.PlayOneShot(nullptr);
    source.PlayOneShot(hum);
    EXPECT_NEAR(Loudness(), 2 * one, 0.1f * one);
    source.SetVolume(0.25f);
    // Two hums at a quarter of the volume: 2 / 4 = 1 / 2, also for shots already playing.
    EXPECT_NEAR(Loudness(), one / 2, 0.1f * one);

    source.GetNode().Destroy();
    EXPECT_LT(Loudness(), 0.001f);
}

} // namespace zavvo
