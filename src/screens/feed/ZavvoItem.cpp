/*
 * Fills one feed card from a project's header and finds its cover. The constructor converts the
 * texts once and calls LoadCover, which either decodes the device's copy on the spot or asks the
 * assets manager and lets a callback finish the card later. Clicks are passed to the feed's scene
 * manager with the card itself.
 */
#include "screens/feed/ZavvoItem.h"

#include "platform/QtText.h"
#include "screens/feed/FeedSceneManager.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/assets/AssetsManager.h"
#include "services/projects/DeviceProjects.h"

namespace zavvo {

ZavvoItem::ZavvoItem(ApiDataZavvoHeader data, QObject* parent)
    : QObject(parent), zavvoHeaderData(std::move(data)), name(ToQt(zavvoHeaderData.Name)),
      description(ToQt(zavvoHeaderData.Description).simplified()) {
    LoadCover();
}

void ZavvoItem::OnClick() {
    FeedSceneManager::ZavvoSelected(*this);
    AnalyticsProxy::ProjectTap();
}

void ZavvoItem::OnAuthorClick() {
    FeedSceneManager::I().ShowAuthor(*this);
}

void ZavvoItem::EnableCover(bool val) {
    // The new value is stored either way, but the signal goes out only when it differs from the
    // old one.
    if (std::exchange(coverImage, val) != val)
        emit changed();
}

void ZavvoItem::LoadCover() {
    const ApiDataZavvoHeader& header = zavvoHeaderData;
    // The callback holds a handle, not a bare pointer, since the card may be deleted before its
    // cover arrives. An answer without an asset still ends the loading, with no picture.
    const auto show = [self = Handle<ZavvoItem>(this)](const AssetDataPtr& asset) {
        if (!self)
            return;
        self->previewImage = asset ? asset->texture2D : nullptr;
        self->loading = false;
        emit self->changed();
    };
    if (DeviceProjects::IsTemporary(header.Url) || !ConnectionProxy::IsOnline()) {
        // A cover that can't be decoded leaves the picture null. No signal is needed, as this runs
        // within the constructor, before anything can connect to the card.
        if (std::optional<Image> cover = Image::Decode(DeviceProjects::Cover(header.Url)))
            previewImage = Texture::Create(std::move(*cover));
        loading = false;
    } else if (header.UserHref == UserData::I().UserHref()) {
        AssetsManager::I().GetAssetData(header.ImageUrl, AssetGroup::OwnProjectPreview, show,
                                        DeviceProjects::IdOf(header.Url));
    } else {
        AssetsManager::I().GetAssetData(header.ImageUrl, AssetGroup::ProjectPreview, show);
    }
}

} // namespace zavvo
