#pragma once

#include "screens/upload/LibraryUploadTab.h"

namespace zavvo {

/// The tab that makes a picture or a background of a PNG or JPEG file.
class LibraryUploadArtworkPanel final : public LibraryUploadTab {
    Q_OBJECT
    Q_PROPERTY(bool background MEMBER backgroundToggle NOTIFY kindChanged)

public:
    static constexpr const char* DeleteWindowName = "DeleteAssetPanel";
    /// The longest sides that are stored, in pixels.
    static constexpr int ImgMaxSize = 1920;
    static constexpr int TmbMaxSize = 170;

    using LibraryUploadTab::LibraryUploadTab;

    Q_INVOKABLE void SelectImage();

    /// The picture in proportion, with no side longer than `maxSize` or shorter than a pixel.
    static Image ScaleTexture(const Image& source, int maxSize);

signals:
    void kindChanged();

private:
    void OnImageLoad(const std::filesystem::path& imgPath);

    void Reset() override;
    std::vector<AssetGroup> Groups() const override { return {AssetGroup::ImagePreview, AssetGroup::ImageFull}; }
    std::vector<File> FilesToUpload() const override;
    std::string AssetType() const override { return backgroundToggle ? "background" : "image"; }
    const char* DeleteWindow() const override { return DeleteWindowName; }
    void RemoveUses(BaseEnvironmentManager& scene, const std::string& id) const override;
    void ShowInLibrary() const override;

    bool backgroundToggle = false;
    std::string thumbnail;
};

} // namespace zavvo
