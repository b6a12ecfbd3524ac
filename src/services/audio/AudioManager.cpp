#include "services/audio/AudioManager.h"

#include "engine/resources/Resources.h"
#include "engine/values/Strings.h"
#include "services/audio/AudioSourceExtensions.h"
#include "services/library/LibraryDataReaders.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

constexpr std::string_view InterfaceSounds[] = {
    "Ping",        // 1: start-up
    "drumload",    // 2: the editor opens
    "Slide",       // 3: the library closes
    "switch24",    // 4
    "General Tap", // 5: any other tap
    "StartEcho",   // 6
    "Save+Remix",  // 7: saving, the cover shot, edit and remix
    "beep1",       // 8
    "slide-rock",  // 9: the library or the event editor opens
    "General Tap", // 10
    "PingHit",     // 11: a sentence is added
    "Blast",       // 12: a sentence is removed
    "tap-muted",   // 13: an event dialog opens, a block changes
    "tap-kissy",   // 14: a library category is toggled
    "Add BH+FX",   // 15: a behaviour, effect or sound is dropped; variables or classes are saved
    "Home_new",    // 16: back to the menu
    "New zavvo",   // 17: a new project
    "Insp Tab",    // 18: an inspector tab
    "add",         // 19: a library item is picked up
    "Pop",         // 20: an object or background is dropped
    "rollover3",   // 21: a library type is chosen
    "Confirm",     // 22: an object is sent back or forward, removed, joined or copied
};

AudioManager::Clip LoadClip(std::string_view folder, std::string_view name) {
    const auto file = Resources::Find(fmt::format("{0}/{1}", folder, name), {".wav", ".ogg"});
    AudioManager::Clip clip = file ? AudioClip::Load(*file) : nullptr;
    // Most are never played, so they wait in their files, which take half the memory of their samples.
    if (clip)
        clip->sound.FreeSamples();
    return clip;
}

} // namespace

void AudioManager::DoAwake() {
    for (const std::string& name : Resources::List(SfxPath, {".wav", ".ogg"})) {
        if (Clip clip = LoadClip(SfxPath, name)) {
            gameSounds.push_back(std::move(clip));
            gameSoundNames.push_back(name);
        }
    }
    gameSoundNames.emplace_back("None");
    for (const LibraryFiling& sound : LibraryDataAudio::LoadBuiltIn())
        gameSoundsById[sound.entry->id] = GetSoundByName(ToLower(sound.entry->name));

    source = &GetNode().AddComponent<AudioSource>();
    for (const std::string_view name : InterfaceSounds)
        editorSounds.push_back(LoadClip(AudioPath, name));
}

void AudioManager::PlayClipAtPoint(const Clip& clip, Vec3 position) {
    if (!clip)
        return;
    Node& node = Node::Create("One shot audio");
    node.SetPosition(position);
    AudioSource& speaker = node.AddComponent<AudioSource>();
    speaker.PlayOneShot(clip);
    AudioSourceExtensions::AddOnDoneCallback(speaker, [](AudioSource& done) { done.GetNode().Destroy(); });
}

AudioSource& AudioManager::PlayAsAudioSource(const Clip& clip) {
    if (!clip)
        throw std::invalid_argument("clip");
    AudioSource& lent = GetAudioSource(clip, false);
    lent.Play();
    AudioSourceExtensions::AddOnDoneCallback(lent, [this](AudioSource& done) { AudioSourcePool().Free(&done); });
    return lent;
}

AudioSource& AudioManager::GetAudioSource(const Clip& clip, bool loop) {
    AudioSource& lent = AudioSourcePool().Request();
    lent.SetClip(clip);
    lent.SetLoop(loop);
    return lent;
}

ComponentPool<AudioSource>& AudioManager::AudioSourcePool() {
    return audioSourcePool ? *audioSourcePool : audioSourcePool.emplace(&GetNode(), 1);
}

AudioManager::Clip AudioManager::GetSoundByName(std::string_view name) const {
    const auto found = std::ranges::find(gameSounds, name, &AudioClip::name);
    return found == gameSounds.end() ? nullptr : *found;
}

AudioManager::Clip AudioManager::GetSoundById(const std::string& id) const {
    const auto found = gameSoundsById.find(id);
    return found == gameSoundsById.end() ? nullptr : found->second;
}

} // namespace zavvo
