#pragma once

#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZBehavior.h"
#include "runtime/scene/SceneListeners.h"
#include "services/assets/AssetTargets.h"

namespace zavvo {

class AudioSource;

/// One sound of an object: a built-in one, found by its name, or one of the library. The behaviour takes the sound's
/// name, and has its volume and its actions only once "SoundName" has been set.
class ZSoundBehavior final : public ZBehavior, public ISoundTarget, public IPausable {
public:
    static constexpr BehaviorDeclaration Declaration{.className = KnownClasses::Sound,
                                                     .name = "Sound Behavior",
                                                     .version = {2, 0, 0},
                                                     .attributes = Sounds,
                                                     .kind = BehaviorKind::Sound,
                                                     .icon = "Behaviors/b_sound.png"};

    struct AudioData {
        enum class Types { Sfx, Music };

        Handle<AudioSource> Source;
        Types Type = Types::Sfx;
    };

    /// From its start; while the sound is loading, as soon as it has arrived.
    void PlaySound();
    void StopSound();
    void ToggleSound();
    /// Takes the behaviour off its object.
    void Remove();

    const AudioData& CurrentAudioData() const { return audioData; }
    const std::shared_ptr<AudioClip>& Clip() const override { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) override;
    void SoundIsGone() override;

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    std::vector<AssetRef> AssetList() override;
    void SetPlayState(bool playing) override;
    void OnDestroy() override;

private:
    void BehaviorSetup() override;
    void InitWithTrueName();
    void CheckAudioClip();
    void ChangeVolume(float change) { SetProperty("Volume", Get("Volume").ToFloat() + change); }
    void ChangeVolumeOverTime(float perSecond);
    Task PlayWhenLoaded();

    std::shared_ptr<AudioClip> clip;
    AudioData audioData;
    TaskHandle waitingPlay;
    bool nameConfirmed = false;
    bool paused = false;
};

} // namespace zavvo
