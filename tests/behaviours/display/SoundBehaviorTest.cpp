/*
 * Checks sounds by the samples that reach the output device, and by which clip a sound behaviour
 * ends up with. The fixture serves one recorded sound from a temporary folder and gives the
 * behaviours to an object called Radio. A behaviour gets its clip from an asset id or, failing
 * that, from its name, and removes itself if neither leads to one. That name is also how sentences
 * find it.
 */
#include "behaviours/Behaviors.h"
#include "behaviours/display/ZSoundBehavior.h"
#include "engine/audio/AudioSource.h"
#include "platform/files/Files.h"
#include "services/ContentServices.h"
#include "support/GameTest.h"
#include "support/SampleAssets.h"
#include "support/TemporaryFolder.h"

namespace zavvo {
namespace {

class SoundBehavior : public GameTest {
protected:
    SoundBehavior() {
        RegisterBehaviors();
        ContentServices::StartWithoutServer(folder.Path());
        Files::Write(folder / "hum.wav", SampleWav(5));
    }

    /// In the order of a saved game: the id before the name.
    ZSoundBehavior& GiveSound(const Value& id, const std::string& name) {
        return Give<ZSoundBehavior>(Find("Radio"), "ZSoundBehavior", {{"AudioUUID", id}, {"SoundName", name}});
    }
    /// Once any change has settled.
    static float Heard() { return std::abs(SoundDevice::Capture(0.1f).back()); }

    TemporaryFolder folder;
    ZSceneObject& radio = Add("Radio");
};

} // namespace

TEST_F(SoundBehavior, ItsSamplesReachTheOutputAtItsVolumeUntilTheGameStops) {
    AtStart().Do(GiveSound("hum", "Hum"), "PlaySound");
    Reload();
    // The reload made new objects, so the behaviour that GiveSound returned is of no more use
    // here.
    ZBehavior& hum = *Find("Radio").GetBehaviorByName("Hum");
    Play(2);
    const float full = Heard();
    EXPECT_GT(full, 0.2);

    // Volume goes from 100 to 20, and one frame of 900 per second at 30 frames per second adds 30,
    // which makes 50, half of the full level.
    Do(hum, "ChangeVolume", -80.f);
    Do(hum, "ChangeVolumeOverTime", 900.f);
    EXPECT_NEAR(Heard(), full / 2, 0.01);
    Scene().PauseScene();
    EXPECT_NEAR(Heard(), 0, 0.01);
    Scene().UnpauseScene();
    Do(hum, "SetVolume", 150.f);
    // The 150 sounds no louder than the level at the start.
    EXPECT_NEAR(Heard(), full, 0.01);

    Do(hum, "SetLoop", true);
    // Longer than the sound itself, so what is heard afterwards can only come from the loop.
    StepSeconds(6);
    EXPECT_NEAR(Heard(), full, 0.01);
    Stop();
    EXPECT_NEAR(Heard(), 0, 0.01);
}

TEST_F(SoundBehavior, AClassMemberThatIsTouchedPlaysItsOwnSoundAsItHides) {
    Add("Fox", {-2, 0});
    for (ZSceneObject* coin : {&AddMember("Coin", {0, 0}), &AddMember("Coin", {8, 0})})
        Give<ZSoundBehavior>(*coin, "ZSoundBehavior", {{"AudioUUID", "hum"}, {"SoundName", "Ding"}});
    // A sound takes its name, by which sentences know it, from the game as it is loaded.
    Reload();
    Always().Do(Find("Fox"), "MoveRightOverTime", 2.f);
    // Its own sound, not the base behaviour's action of that name.
    SentenceBuilder::Target ding = Affected("Coin");
    ding.behavior = Find("Coin").GetBehaviorByName("Ding");
    When(Every("Coin"), "CollidedWithObject", Find("Fox"))
        .Do(Affected("Coin"), "SetHidden", true)
        .Do(ding, "PlaySound");
    Play(1);
    EXPECT_NEAR(Heard(), 0, 0.01);
    // Two seconds at 2 metres per second take the fox from -2 to about 2: over the first coin,
    // which is hidden by then but still heard, and well short of the one at 8.
    Step(60);
    EXPECT_GT(Heard(), 0.2);
}

// Covers three ways to a clip: no id, where the name picks the built-in sound; an unknown id,
// where the name steps in; and a built-in id, which wins over a name that fits no clip. The later
// change of SoundName does not rename the behaviour.
TEST_F(SoundBehavior, TakesItsFirstNameAndKeepsABuiltInSoundOfThatName) {
    ZSoundBehavior& plain = GiveSound({}, "Power Up");
    Set(plain, "SoundName", "Other");
    EXPECT_EQ(plain.BehaviorName(), Symbol("Power Up"));
    EXPECT_TRUE(plain.AssetList().empty());
    ZSoundBehavior& unknownId = GiveSound("unknown", "Bump");
    ZSoundBehavior& renamed = GiveSound("sfx-ouch", "Old name");
    Play(30);
    EXPECT_EQ(plain.Clip()->name, "power up");
    EXPECT_EQ(unknownId.Clip()->name, "bump");
    EXPECT_EQ(renamed.Clip()->name, "ouch");
}

TEST_F(SoundBehavior, RemovesItselfWithoutANameOrASound) {
    // Handles, because they can still be asked once the behaviours are gone.
    const Handle<ZSoundBehavior> nameless = &GiveSound({}, "");
    const Handle<ZSoundBehavior> soundless = &GiveSound("unknown", "Gone");
    Step(10);
    // The two leave at different times: the one with an unknown id within ten frames, the nameless
    // one only in the ten after that. The audio source must go with the last of them.
    EXPECT_TRUE(nameless && !soundless);
    Step(10);
    EXPECT_FALSE(nameless);
    EXPECT_EQ(radio.GetNode().GetComponent<AudioSource>(), nullptr);
}

} // namespace zavvo
