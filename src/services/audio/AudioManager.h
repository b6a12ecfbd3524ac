#pragma once

#include "engine/audio/AudioSource.h"
#include "runtime/infra/ComponentPool.h"
#include "runtime/infra/Singletons.h"

#include <map>
#include <optional>

namespace zavvo {

/// The interface's sounds, by the numbers that controls and settings have always used.
enum class UiSound {
    Startup = 1,
    EditorOpens = 2,
    LibraryCloses = 3,
    Switch = 4,
    Tap = 5,
    Echo = 6,
    Save = 7,
    Beep = 8,
    PanelOpens = 9,
    OtherTap = 10,
    SentenceAdded = 11,
    SentenceRemoved = 12,
    SoftTap = 13,
    CategoryToggled = 14,
    Added = 15,
    Home = 16,
    NewProject = 17,
    InspectorTab = 18,
    PickUp = 19,
    Drop = 20,
    TypeChosen = 21,
    Confirm = 22,
};

/// Plays the interface's sounds, holds the built-in game sounds, and lends audio sources.
class AudioManager final : public GlobalSingletonBehaviour<AudioManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static constexpr std::string_view AudioPath = "Sound";
    static constexpr std::string_view SfxPath = "Sfx";

    /// Throws std::out_of_range for a number that names no sound.
    void PlaySound(UiSound sound) { Play(editorSounds.at(static_cast<int>(sound) - 1)); }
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
