/*
 * Turns a picked sound file into an upload and plays it beforehand. The picker hands the file to
 * AudioPickerListener, whose events come back to HandleAudio or Refuse. An accepted sound goes to
 * the audio source for listening and through Keep to the shared upload chain. The window calls
 * FollowPlayer on every frame to keep the playing flag in step with the source.
 */
#include "screens/upload/LibraryUploadAudioPanel.h"

#include "behaviours/display/ZSoundBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "screens/library/LibraryPanel.h"
#include "screens/upload/LibraryUploadAssetsPanel.h"
#include "services/audio/AudioPickerListener.h"
#include "services/library/LibraryManager.h"

namespace zavvo {

LibraryUploadAudioPanel::LibraryUploadAudioPanel(LibraryUploadAssetsPanel& panel)
    : LibraryUploadTab(panel), audioSource(&panel.GetNode().AddComponent<AudioSource>()) {
    AudioPickerListener& listener = AudioPickerListener::I();
    listener.onAudioLoad.Subscribe(&panel, [this](const std::string& file, const std::shared_ptr<AudioClip>& clip,
                                                  const std::string& audio) { HandleAudio(file, clip, audio); });
    listener.onAudioFail.Subscribe(&panel, Refuse);
}

void LibraryUploadAudioPanel::Reset() {
    // AssetType() turns the flag back into "sfx" or "music", so an entry of either kind keeps it
    // unless the user switches. A new asset starts as music.
    soundToggle = currData && currData->assetType == "sfx";
    SetClip(nullptr);
}

void LibraryUploadAudioPanel::SelectAudio() {
    StopPlay();
    Browse("btn_upload_pick_sound", {"wav", "ogg"}, "lastAudioFolder",
           [](const std::filesystem::path& file) { AudioPickerListener::I().OnAudioSuccess(file); });
}

void LibraryUploadAudioPanel::HandleAudio(const std::filesystem::path& file, const std::shared_ptr<AudioClip>& clip,
                                          std::string audio) {
    // This refusal leaves an earlier pick and its clip in place, whereas the one for size below
    // drops both.
    if (!clip || clip->sound.Frames() == 0)
        return Refuse("Incorrect audio file");
    if (audio.size() >= MaxFileSize) {
        ForgetPick();
        SetClip(nullptr);
        return Refuse("dsc_audio_file_too_big");
    }
    // The extension comes with its dot, so "song.ogg" gives "ogg" here and "audio/ogg" as the
    // content type.
    currExtension = file.extension().native().substr(1);
    SetClip(clip);
    Keep(std::move(audio), file.stem());
}

void LibraryUploadAudioPanel::SetClip(std::shared_ptr<AudioClip> clip) {
    audioSource->SetClip(std::move(clip));
    // StopPlay emits soundChanged even if nothing was playing, and that is how the interface
    // learns that `playable` or the effect switch has changed.
    StopPlay();
}

void LibraryUploadAudioPanel::OnPlayClick() {
    if (playing)
        return StopPlay();
    audioSource->Play();
    FollowPlayer();
}

void LibraryUploadAudioPanel::StopPlay() {
    audioSource->Stop();
    playing = false;
    emit soundChanged();
}

void LibraryUploadAudioPanel::FollowPlayer() {
    // The exchange stores the new state and yields the old one, so the signal goes out only when
    // playback starts or ends, not on every frame.
    if (const bool now = audioSource->IsPlaying(); std::exchange(playing, now) != now)
        emit soundChanged();
}

void LibraryUploadAudioPanel::RemoveUses(BaseEnvironmentManager& scene, const std::string& id) const {
    for (ZSceneObject* object : scene.SceneObjects()) {
        for (ZBehavior* behavior : object->Behaviors()) {
            auto* sound = dynamic_cast<ZSoundBehavior*>(behavior);
            if (sound && sound->Get("AudioUUID").ToText() == id)
                sound->Remove();
        }
    }
}

void LibraryUploadAudioPanel::ShowInLibrary() const {
    LibraryPanel::I().OpenCategoryOnLibraryPanel(LibraryManager::UploadsType, LibraryManager::UserMusic);
}

} // namespace zavvo
