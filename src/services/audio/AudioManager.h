#pragma once

#include "engine/audio/AudioSource.h"
#include "runtime/infra/ComponentPool.h"
#include "runtime/infra/Singletons.h"

#include <map>
#include <optional>

namespace zavvo {

/// Plays the interface's sounds, holds the built-in game sounds, and lends audio sources.
class AudioManager final : public GlobalSingletonBehaviour<AudioManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static constexpr std::string_view AUDIO_PATH = "Sound";
    static constexpr std::string_view SFX_PATH = "Sfx";

    /// Plays one of the interface sounds, which are numbered from 1 to 22. Throws std::out_of_range for other numbers.
    void PlaySound(int number) { Play(editorSounds.at(number - 1)); }
    /// Plays over whatever else is playing. Nothing for null.
    void Play(const Clip& clip) { source->PlayOneShot(clip); }
    /// From a source of its own, which ends with the scene.
    void PlayClipAtPoint(const Clip& clip, Vec3 position);
    /// Plays once on a pooled source, which may be stopped or watched and returns to the pool by itself.
    AudioSource& PlayAsAudioSource(const Clip& clip);
    /// A pooled source that is not started. The caller frees it.
    AudioSource& GetAudioSource(const Clip& clip, bool loop);
    ComponentPool<AudioSource>& AudioSourcePool();

    /// The built-in game sounds. Their names are in lower case.
    const std::vector<Clip>& Sounds() const { return gameSounds; }
    /// Their names, and then "None".
    const std::vector<std::string>& SoundNames() const { return gameSoundNames; }
    /// Null when there is none.
    Clip GetSoundByName(std::string_view name) const;
    /// By its id in the library.
    Clip GetSoundById(const std::string& id) const;

private:
    void DoAwake() override;

    Handle<AudioSource> source;
    std::vector<Clip> editorSounds;
    std::vector<Clip> gameSounds;
    std::vector<std::string> gameSoundNames;
    std::map<std::string, Clip> gameSoundsById;
    std::optional<ComponentPool<AudioSource>> audioSourcePool;
};

} // namespace zavvo
