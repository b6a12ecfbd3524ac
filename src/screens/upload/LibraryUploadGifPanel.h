#pragma once

#include "screens/upload/LibraryUploadTab.h"

namespace zavvo {

/// The tab that makes an animated picture of a GIF file or a sticker. The file is stored as it is.
class LibraryUploadGifPanel final : public LibraryUploadTab {
    Q_OBJECT

public:
    static constexpr const char* DeleteWindowName = "DeleteGifAssetPanel";
    using LibraryUploadTab::LibraryUploadTab;

    void ShowSticker(std::string rawGif, TexturePtr gifPreview);

    Q_INVOKABLE void SelectGifFromDevice();
    Q_INVOKABLE void SelectGifFromGiphy();
    Q_INVOKABLE void Watch();

    /// Null for bytes that are no GIF, or one of an absurd size.
    static TexturePtr FirstFrame(std::string_view gif);

private:
    void OnGifLoad(const std::filesystem::path& imgPath);

    void Reset() override { startGif.clear(); }
    void ShowStored(const AssetData& asset) override;
    std::vector<AssetGroup> Groups() const override { return {AssetGroup::Gif}; }
    std::vector<File> FilesToUpload() const override { return {{picked, "gif", "image/gif"}}; }
    std::string AssetType() const override { return "gif"; }
    const char* DeleteWindow() const override { return DeleteWindowName; }
    void RemoveUses(BaseEnvironmentManager& scene, const std::string& id) const override;
    void ShowInLibrary() const override;

    /// The file of the asset that is being changed.
    std::string startGif;
};

} // namespace zavvo
