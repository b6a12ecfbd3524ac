/*
 * Turns a picked picture file into two PNGs, a full image and a thumbnail, and supplies the
 * artwork-specific steps of the upload tab. OnImageLoad prepares both, FilesToUpload hands them
 * over, and RemoveUses takes an asset out of a scene by its id.
 */
#include "screens/upload/LibraryUploadArtworkPanel.h"

#include "behaviours/display/ZSpriteBehavior.h"
#include "platform/files/Files.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "screens/library/LibraryPanel.h"
#include "services/library/LibraryManager.h"

namespace zavvo {

void LibraryUploadArtworkPanel::Reset() {
    // Without an entry being edited, the toggle goes back to a plain picture.
    backgroundToggle = currData && currData->assetType == "background";
    emit kindChanged();
}

void LibraryUploadArtworkPanel::SelectImage() {
    Browse("btn_upload_pick_picture", {"png", "jpg", "jpeg"}, "lastFolder",
           [this](const std::filesystem::path& file) { OnImageLoad(file); });
}

void LibraryUploadArtworkPanel::OnImageLoad(const std::filesystem::path& imgPath) {
    const std::optional<Image> image = Image::Decode(Files::Read(imgPath).value_or(""));
    if (!image)
        return Refuse("dsc_upload_not_picture");
    // Encoded anew even when it is small: a camera's file also says where it was taken.
    tex = Texture::Create(ScaleTexture(*image, ImgMaxSize));
    // Made from the decoded source, not from the reduced texture, so it is resampled once.
    thumbnail = ScaleTexture(*image, TmbMaxSize).EncodePng();
    Keep(tex->GetImage().EncodePng(), imgPath.stem());
}

Image LibraryUploadArtworkPanel::ScaleTexture(const Image& source, int maxSize) {
    const int longest = std::max(source.width, source.height);
    if (longest <= maxSize)
        return source;
    // With a limit of 1920, 4000 by 1000 becomes 1920 by 480. For 4000 by 1 the division gives 0,
    // which is raised to 1 so that the image keeps a row.
    const auto scaled = [&](int side) { return std::max(1, side * maxSize / longest); };
    return source.Resampled(scaled(source.width), scaled(source.height));
}

std::vector<LibraryUploadTab::File> LibraryUploadArtworkPanel::FilesToUpload() const {
    // In the same order as Groups: the preview first, then the full image.
    return {{thumbnail, "png", "image/png", true}, {picked, "png", "image/png"}};
}

void LibraryUploadArtworkPanel::RemoveUses(BaseEnvironmentManager& scene, const std::string& id) const {
    if (scene.systemBehavior->Get("BackgroundImageUUID").ToText() == id) {
        scene.systemBehavior->SetBackgroundImageUUID("");
        return scene.View().InitializeBackground();
    }
    // Objects without a sprite behavior give null here and are passed over.
    for (ZSceneObject* object : scene.SceneObjects()) {
        auto* sprite =
            dynamic_cast<ZSpriteBehavior*>(object->GetBehaviorByClassName(ZSpriteBehavior::Declaration.className));
        if (sprite && sprite->Get("SpriteUUID").ToText() == id)
            sprite->SetSpriteForObject("");
    }
}

void LibraryUploadArtworkPanel::ShowInLibrary() const {
    LibraryPanel::I().OpenCategoryOnLibraryPanel(LibraryManager::UploadsType, LibraryManager::UserArtwork);
}

} // namespace zavvo
