/*
 * Takes over the look and the entry of a grid cell for dragging, then follows the pointer through
 * a signal of its own, so a move does not announce the picture again.
 */
#include "screens/library/LibrarySelectedItem.h"

#include "screens/library/LibraryAssetItem.h"

namespace zavvo {

void LibrarySelectedItem::Init(const LibraryAssetItem& cell) {
    CurrAssetData = cell.Data();
    picture = cell.Picture();
    iconPath = cell.IconPath();
    const TexturePtr& texture = cell.IconImage();
    // A 300 by 200 texture is shown at 150 by 100; without a texture the size is zero.
    size = texture ? QSize(texture->Width(), texture->Height()) / 2 : QSize(0, 0);
    emit changed();
}

void LibrarySelectedItem::MoveTo(QPointF point) {
    place = point;
    emit moved();
}

} // namespace zavvo
