/*
 * Keeps one voice for the clip and a list of voices for the one-shots, and passes each change of
 * volume or state on to the sound device. The first sound to start also creates the system that
 * moves the device's clock on in every frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/math/Math.h"

namespace zavvo {
namespace {

class SoundClock final : public EngineSystem {
    void BeginFrame() override { SoundDevice::Advance(Time::UnscaledDelta()); }
};

} // namespace

using SoundDevice::Voice;

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip)
        return;
    // Stops the old clip but does not start the new one; that takes a `Play`.
    SoundDevice::Stop(voice);
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ForEachVoice([&](Voice each) { SoundDevice::SetVolume(each, volume); });
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    SoundDevice::SetLoop(voice, loop);
}

void AudioSource::Play() {
    // The handle is about to be overwritten, and without it the old sound could no longer be
    // stopped.
    SoundDevice::Stop(voice);
    voice = Start(clip, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot) {
    // A paused voice cannot be told from one that has ended.
    if (!paused)
        std::erase_if(oneShots, [](Voice each) { return !SoundDevice::IsPlaying(each); });
    oneShots.push_back(Start(shot, false));
}

void AudioSource::Stop() {
    ForEachVoice(SoundDevice::Stop);
    oneShots.clear();
    // Otherwise a later `Resume` would act on voices that were stopped.
    paused = false;
}

void AudioSource::Pause() {
    ForEachVoice(SoundDevice::Pause);
    paused = true;
}

void AudioSource::Resume() {
    if (std::exchange(paused, false))
        ForEachVoice(SoundDevice::Resume);
}

bool AudioSource::IsPlaying() const {
    return SoundDevice::IsPlaying(voice) || std::ranges::any_of(oneShots, SoundDevice::IsPlaying);
}

Voice AudioSource::Start(const std::shared_ptr<AudioClip>& sound, bool looping) const {
    if (!sound || !IsActiveAndEnabled())
        return Voice::None;
    // Called only for its side effect: it creates the clock if there is none yet.
    Engine::Get<SoundClock>();
    // The pointer leads to the `Sound` but shares ownership of the whole clip, so `SetClip` cannot
    // free samples still in use.
    return SoundDevice::Play({sound, &sound->sound}, volume, looping);
}

void AudioSource::ForEachVoice(const std::function<void(Voice)>& action) const {
    // The action must accept `Voice::None`, which is what `voice` holds before the first `Play`.
    action(voice);
    std::ranges::for_each(oneShots, action);
}

} // namespace zavvo
