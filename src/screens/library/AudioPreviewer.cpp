/*
 * Plays a library sound from a built-in clip or from one fetched by id. StartPlayback stops
 * whichever previewer is current, takes its place and makes a new `playback` token; OnClipLoaded
 * then turns loading into playing. Stopping drops the token, which is how late answers and the end
 * of an old sound are told from those of the present start.
 */
#include "screens/library/AudioPreviewer.h"

#include "engine/scene/Event.h"
#include "services/assets/AssetsManager.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSourceExtensions.h"

namespace zavvo {

void AudioPreviewer::SetData(LibraryEntry entry) {
    data = std::move(entry);
    enabledPreview = data != nullptr;
    // This also announces the new enabledPreview, since StopPlayback emits `changed` even when
    // nothing was playing.
    StopPlayback();
}

void AudioPreviewer::StartPlayback() {
    if (IsPlaying() || !data)
        return;
    // A start while this one is still loading gets here too, as IsPlaying is false until a source
    // exists. It then stops itself, which expires the earlier request, and begins afresh.
    StopCurrent();
    currentPlayingPreviewer = this;
    playback = std::make_shared<bool>();
    isLoading = true;
    emit changed();

    Guarded("Previewing a sound", [&] {
        const std::string name = QString::fromStdString(data->name).toLower().toStdString();
        if (const AudioManager::Clip builtIn = audio->GetSoundByName(name))
            return OnClipLoaded(builtIn);
        AssetsManager::I().GetAssetData(data->id, AssetGroup::Audio,
                                        [this, wanted = std::weak_ptr(playback)](const AssetDataPtr& record) {
                                            // The token shows that no stop came in between;
                                            // isLoading turns away a second answer to the same
                                            // start.
                                            if (!wanted.expired() && isLoading)
                                                OnClipLoaded(record ? record->audioClip : nullptr);
                                        });
    });
}

void AudioPreviewer::OnClipLoaded(const std::shared_ptr<AudioClip>& clip) {
    // Without a clip the preview goes back to rest, so it doesn't stay in the loading state.
    if (!clip)
        return StopPlayback();
    isLoading = false;
    audioSource = &audio->PlayAsAudioSource(clip);
    emit changed();
    AudioSourceExtensions::AddOnDoneCallback(*audioSource, [this, wanted = std::weak_ptr(playback)](AudioSource&) {
        if (wanted.expired())
            return;
        // It is back in the pool, and may be another's by now.
        audioSource = nullptr;
        // With audioSource already null, this resets the state without stopping a source that
        // others may be using.
        StopPlayback();
    });
}

void AudioPreviewer::StopPlayback() {
    Silence();
    emit changed();
}

void AudioPreviewer::StopCurrent() {
    if (currentPlayingPreviewer)
        currentPlayingPreviewer->StopPlayback();
}

// Emits nothing, so the destructor can use it as well.
void AudioPreviewer::Silence() {
    if (audioSource)
        audioSource->Stop();
    if (currentPlayingPreviewer == this)
        currentPlayingPreviewer = nullptr;
    audioSource = nullptr;
    playback = nullptr;
    isLoading = false;
}

} // namespace zavvo
