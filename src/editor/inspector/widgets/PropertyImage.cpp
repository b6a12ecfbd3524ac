/*
 * Shows the sprite's current picture, which is fetched in the background, and puts a chosen
 * library picture on the sprite as one undo step. Init has to come first, because ShowPreview uses
 * the sprite without a check.
 */
#include "editor/inspector/widgets/PropertyImage.h"

#include "behaviours/display/ZSpriteBehavior.h"
#include "editor/inspector/Edits.h"
#include "editor/ports/LibraryPort.h"
#include "engine/scene/Guarded.h"
#include "services/assets/AssetsManager.h"

namespace zavvo {

void PropertyImage::Init(ZSpriteBehavior& sprite) {
    spriteBehavior = &sprite;
    ShowPreview();
}

void PropertyImage::UpdateCallback(const std::string& assetId) {
    if (!spriteBehavior)
        return;
    Edits::AsOneUndoStep([&] { spriteBehavior->SetSpriteForObject(assetId); });
    ShowPreview();
}

void PropertyImage::Swap() {
    Guarded("Opening the library", [] { LibraryPort::Get().OnSwapImageClick(); });
}

void PropertyImage::ShowPreview() {
    // Cleared and announced before the request, so that the former picture is not left standing
    // while the new one loads, or when there is no id to load.
    image = nullptr;
    emit changed();
    const ZSpriteBehavior::AssetId id = spriteBehavior->lastUUID;
    if (!id)
        return;
    AssetsManager::I().GetAssetData(
        *id, AssetGroup::ImagePreview, [self = Handle<PropertyImage>(this), id](const AssetDataPtr& asset) {
            // Another object may have been selected while this one's picture was on its way.
            if (!self || !asset || !self->spriteBehavior || self->spriteBehavior->lastUUID != id)
                return;
            self->image = asset->texture2D;
            emit self->changed();
        });
}

} // namespace zavvo
