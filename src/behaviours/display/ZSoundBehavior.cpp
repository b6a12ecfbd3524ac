/*
 * Gives an object one sound, whose clip comes from the built-in sounds or the asset library. Setup
 * creates only the hidden properties and an audio source; the first non-empty "SoundName" then
 * adds the visible properties and actions, and without one the behaviour removes itself after half
 * a second. CheckAudioClip looks for the clip, which arrives through SetClip, or SoundIsGone leads
 * to removal. A play request made before the clip is there waits in a task that StopSound can
 * cancel.
 */
#include "behaviours/display/ZSoundBehavior.h"

#include "engine/values/Strings.h"
#include "services/assets/AssetsManager.h"
#include "services/audio/AudioManager.h"

namespace zavvo {
namespace {

constexpr float SecondsToBeNamed = 0.5f;

ZProperty VolumeGroupChoice(Symbol label) {
    return Choice(label, {"Sfx", "Music"}, "Sfx");
}

} // namespace

void ZSoundBehavior::BehaviorSetup() {
    Identify();

    AddProperty("AudioUUID", TextField("AudioUUID").Category("Appearance").Hidden());
    AddProperty("SoundName", TextField("SoundName", "").Category("Appearance").Hidden());

    audioData.Source = &GetNode().AddComponent<AudioSource>();
    // The name arrives as a property after setup, so the behaviour waits this long before it gives
    // up.
    CallLater(SecondsToBeNamed, [this] {
        if (!nameConfirmed)
            Remove();
    });
}

void ZSoundBehavior::InitWithTrueName() {
    AddCategoryIcon(behaviorName, Declaration.icon);

    AddProperty("Volume", Slider("lbl_dsp_sound_volume", 100.f));
    AddProperty("Loop", Toggle("lbl_dsp_sound_loop", false));
    AddProperty("Volume Group", VolumeGroupChoice("lbl_dsp_volume_group"));

    AddAction("PlaySound", Plain("lbl_dsp_play_sound"), &ZSoundBehavior::PlaySound);
    AddAction("StopSound", Plain("lbl_dsp_stop_sound"), &ZSoundBehavior::StopSound);
    AddAction("SetLoop", Toggle("lbl_dsp_set_loop", false), Sets("Loop"));
    AddAction("SetVolume", Slider("lbl_dsp_set_volume", 0.f).Range(0, 100).Step(1), Sets("Volume"));
    AddAction("ChangeVolume", Slider("lbl_dsp_change_volume", 0.f).Range(-100, 100).Step(1),
              &ZSoundBehavior::ChangeVolume);
    AddAction("ChangeVolumeOverTime", Slider("lbl_dsp_change_volume_over_time", 0.f).Range(-100, 100).Step(1),
              &ZSoundBehavior::ChangeVolumeOverTime);
    AddAction("SetVolumeGroup", VolumeGroupChoice("lbl_dsp_play_set_volume_group"), Sets("Volume Group"));

    // The name is known only now, so this is the first check that can try the built-in sounds.
    CheckAudioClip();
}

void ZSoundBehavior::PropertyUpdated(Symbol name) {
    if (name == "Volume") {
        audioData.Source->SetVolume(Get(name).ToFloat(100) / 100);
    } else if (name == "Loop") {
        audioData.Source->SetLoop(Get(name).ToBool());
    } else if (name == "Volume Group") {
        // Any other text leaves the group as it was.
        if (const std::string group = Get(name).ToText(); group == "Sfx" || group == "Music")
            audioData.Type = group == "Music" ? AudioData::Types::Music : AudioData::Types::Sfx;
    } else if (name == "AudioUUID") {
        CheckAudioClip();
    } else if (name == "SoundName" && !nameConfirmed && !Get(name).ToText().empty()) {
        // Both the flag and the name must be set before InitWithTrueName, whose clip check depends
        // on them. The flag also keeps a later "SoundName" from adding the entries twice.
        nameConfirmed = true;
        behaviorName = Get(name).ToText();
        InitWithTrueName();
    }
}

void ZSoundBehavior::RuntimeToggledLogic() {
    paused = false;
    // Leaving play mode also cancels a sound that is still waiting for its clip.
    if (!behaviorRunning)
        StopSound();
    CheckAudioClip();
}

std::vector<AssetRef> ZSoundBehavior::AssetList() {
    const Value& id = Get("AudioUUID");
    return id.IsNull() ? std::vector<AssetRef>() : std::vector{AssetRef{id.ToText(), AssetRef::AssetType::Sound}};
}

void ZSoundBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    // The source is a separate component on the object's node, so it would outlive the behaviour
    // if it were not destroyed here.
    DoDestroyImmediate(audioData.Source.Get());
}

// Tries the built-in sounds first, by lower-case name, and only while there is no clip. The
// library is asked when the id differs from lastUUID, or when there is still no clip, so a
// repeated check also repeats a request that brought nothing.
void ZSoundBehavior::CheckAudioClip() {
    if (!clip && nameConfirmed)
        SetClip(AudioManager::I().GetSoundByName(ToLower(behaviorName.View())));
    if (const std::string id = Get("AudioUUID").ToText(); id != lastUUID || !clip)
        AssetsManager::I().GetSound(*this, id);
}

void ZSoundBehavior::SetClip(std::shared_ptr<AudioClip> value) {
    clip = std::move(value);
    audioData.Source->SetClip(clip);
}

void ZSoundBehavior::SoundIsGone() {
    // A document gives the id before the name, and the name may yet find a built-in sound.
    Engine::Current().AtEndOfFrame([self = Handle<ZSoundBehavior>(this)] {
        if (self && !self->clip)
            self->Remove();
    });
}

void ZSoundBehavior::Remove() {
    Destroy();
}

void ZSoundBehavior::PlaySound() {
    if (clip) {
        // Without this a waiting task would start the sound a second time in a later frame.
        waitingPlay.Stop();
        // Calls made while one is already waiting are dropped, so the sound starts once when the
        // clip arrives.
        audioData.Source->Play();
    } else if (!waitingPlay.IsRunning()) {
        waitingPlay = StartTask(PlayWhenLoaded());
    }
}

Task ZSoundBehavior::PlayWhenLoaded() {
    // A clip that arrives during a pause stays silent until the game goes on.
    while (!clip || paused)
        co_await Wait::NextFrame();
    audioData.Source->Play();
}

void ZSoundBehavior::StopSound() {
    waitingPlay.Stop();
    if (audioData.Source)
        audioData.Source->Stop();
}

void ZSoundBehavior::ToggleSound() {
    // A sound that is still waiting counts as playing, so a second toggle calls it off.
    if (audioData.Source->IsPlaying() || waitingPlay.IsRunning())
        StopSound();
    else
        PlaySound();
}

void ZSoundBehavior::SetPlayState(bool playing) {
    paused = !playing;
    if (playing)
        audioData.Source->Resume();
    else
        audioData.Source->Pause();
}

// Turns a rate into one frame's share: 20 per second in a frame of 0.02 seconds adds 0.4. The
// change builds up only if the action runs in each frame.
void ZSoundBehavior::ChangeVolumeOverTime(float perSecond) {
    ChangeVolume(perSecond * Time::Delta());
}

} // namespace zavvo
