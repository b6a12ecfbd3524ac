#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/media/SoundDevice.h"

namespace zavvo {

/// Plays its clip, and any number of one-shots over it. Sounds ignore the time scale; without speakers they last as
/// long on the engine's unscaled clock. A source falls silent when it is disabled, deactivated or destroyed, and never
/// starts by itself.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> value);

    /// Kept within 0 to 1. Applies at once, to the one-shots too.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// Plays the clip from its start; nothing without one.
    void Play();
    /// Nothing for null.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot);
    void Stop();
    void Pause();
    /// Goes on with what `Pause` interrupted, and starts nothing new.
    void Resume();
    /// The clip or a one-shot is sounding; false while paused.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    SoundDevice::Voice Start(const std::shared_ptr<AudioClip>& sound, bool looping) const;
    void ForEachVoice(const std::function<void(SoundDevice::Voice)>& action) const;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    SoundDevice::Voice voice = SoundDevice::Voice::None;
    std::vector<SoundDevice::Voice> oneShots;
};

} // namespace zavvo
