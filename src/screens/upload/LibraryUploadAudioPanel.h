#pragma once

#include "engine/audio/AudioSource.h"
#include "screens/upload/LibraryUploadTab.h"

namespace zavvo {

/// The tab that makes a sound effect or music of a WAV or Ogg file, which can be heard first.
class LibraryUploadAudioPanel final : public LibraryUploadTab {
    Q_OBJECT
    Q_PROPERTY(bool effect MEMBER soundToggle NOTIFY soundChanged)
    Q_PROPERTY(bool playable READ IsPlayable NOTIFY soundChanged)
    Q_PROPERTY(bool playing MEMBER playing NOTIFY soundChanged)

public:
    static constexpr const char* DeleteWindowName = "DeleteAudioAssetPanel";
    /// A file must have fewer bytes.
    static constexpr std::size_t MaxFileSize = 10'000'000;

    explicit LibraryUploadAudioPanel(LibraryUploadAssetsPanel& panel);

    Q_INVOKABLE void SelectAudio();
    Q_INVOKABLE void OnPlayClick();
    void StopPlay();
    /// Notices that the sound has played to its end.
    void FollowPlayer();
    bool IsPlayable() const { return audioSource && audioSource->Clip(); }

signals:
    void soundChanged();

private:
    void HandleAudio(const std::filesystem::path& file, const std::shared_ptr<AudioClip>& clip, std::string audio);
    void SetClip(std::shared_ptr<AudioClip> clip);

    void Reset() override;
    std::vector<AssetGroup> Groups() const override { return {AssetGroup::Audio}; }
    void ShowStored(const AssetData& asset) override { SetClip(asset.audioClip); }
    std::vector<File> FilesToUpload() const override { return {{picked, currExtension, "audio/" + currExtension}}; }
    std::string AssetType() const override { return soundToggle ? "sfx" : "music"; }
    const char* DeleteWindow() const override { return DeleteWindowName; }
    void RemoveUses(BaseEnvironmentManager& scene, const std::string& id) const override;
    void ShowInLibrary() const override;

    Handle<AudioSource> audioSource;
    std::string currExtension;
    bool soundToggle = false;
    bool playing = false;
};

} // namespace zavvo
