/*
 * Takes a GIF from the device or from the sticker search and keeps its bytes unaltered for the
 * upload. Both ways set the picture and end in Keep; a file from the device must first yield a
 * frame, while a sticker brings its own preview. The stored file of an asset being changed is held
 * apart from the pick, so that it can be watched without being uploaded again.
 */
#include "screens/upload/LibraryUploadGifPanel.h"

#include "behaviours/display/ZGifBehavior.h"
#include "platform/files/Files.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "screens/library/LibraryPanel.h"
#include "screens/upload/LibraryGifPreviewPanel.h"
#include "screens/upload/LibrarySelectGifPanel.h"
#include "services/gif/GifDecoder.h"
#include "services/library/LibraryManager.h"

namespace zavvo {

TexturePtr LibraryUploadGifPanel::FirstFrame(std::string_view gif) {
    GifDecoder decoder;
    decoder.HoldNoFrames();
    if (decoder.ReadGif(gif) == GifDecoder::Status::Ok)
        decoder.ReadOneFrame();
    // The frame count decides, so bytes that open as a GIF but give no frame also end as null.
    return decoder.GetAmountFrames() == 0 ? nullptr : Texture::Create(decoder.Canvas());
}

void LibraryUploadGifPanel::ShowSticker(std::string rawGif, TexturePtr gifPreview) {
    // The picture is set before Keep, whose changed signal makes the interface read it again.
    tex = std::move(gifPreview);
    Keep(std::move(rawGif), "GiphyGif");
}

void LibraryUploadGifPanel::SelectGifFromDevice() {
    Browse("btn_upload_pick_gif", {"gif"}, "lastFolder",
           [this](const std::filesystem::path& file) { OnGifLoad(file); });
}

void LibraryUploadGifPanel::SelectGifFromGiphy() {
    LibrarySelectGifPanel::Show();
}

void LibraryUploadGifPanel::Watch() {
    // A new pick goes before the stored file.
    if (auto* preview = FindSceneInstance<LibraryGifPreviewPanel>())
        preview->Show(picked.empty() ? startGif : picked);
}

void LibraryUploadGifPanel::ShowStored(const AssetData& asset) {
    LibraryUploadTab::ShowStored(asset);
    startGif = asset.rawBytes;
}

void LibraryUploadGifPanel::OnGifLoad(const std::filesystem::path& imgPath) {
    std::string bytes = Files::Read(imgPath).value_or("");
    TexturePtr frame = FirstFrame(bytes);
    // The check comes before anything is assigned, so a refused file leaves the earlier pick and
    // picture as they were.
    if (!frame)
        return Refuse("dsc_upload_not_gif");
    tex = std::move(frame);
    Keep(std::move(bytes), imgPath.stem());
}

void LibraryUploadGifPanel::RemoveUses(BaseEnvironmentManager& scene, const std::string& id) const {
    for (ZSceneObject* object : scene.SceneObjects()) {
        // The cast of a null pointer is null, so objects without this behaviour are passed over.
        auto* gif = dynamic_cast<ZGifBehavior*>(object->GetBehaviorByClassName(ZGifBehavior::Declaration.className));
        if (gif && gif->Get("GifUUID").ToText() == id)
            gif->SetSpriteForObject("");
    }
}

void LibraryUploadGifPanel::ShowInLibrary() const {
    LibraryPanel::I().OpenCategoryOnLibraryPanel(LibraryManager::UploadsType, LibraryManager::UserGif);
}

} // namespace zavvo
