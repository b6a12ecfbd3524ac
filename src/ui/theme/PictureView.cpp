/*
 * Resolves a source value to a texture and paints it cut, scaled and tinted. A repaint is asked
 * for when the source leads to another texture, when a look property changes, or when the renderer
 * presents and the texture's version differs from the one that paint noted last.
 */
#include "ui/theme/PictureView.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "platform/media/QtImage.h"

#include <QPainter>

namespace zavvo {
namespace {

TexturePtr TextureOf(const QVariant& source) {
    if (source.metaType() == QMetaType::fromType<Image>())
        return Texture::Create(source.value<Image>());
    if (const auto sprite = source.value<SpritePtr>())
        return sprite->texture;
    return source.value<TexturePtr>();
}

void Multiply(QImage& image, const QColor& tint) {
    // Shares the pixels until the painter writes to image, which then detaches; shape keeps the
    // untouched picture and its alpha.
    const QImage shape = image;
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.drawImage(0, 0, shape);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), tint);
    // Cuts by the picture's own alpha, so the white backing is gone again wherever the picture was
    // fully transparent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
}

} // namespace

PictureView::PictureView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &PictureView::lookChanged, this, [this] { update(); });
    RenderSystem::Current().presenting.Subscribe(&subscriber, [this] {
        if (texture && texture->Version() != paintedVersion && isVisible())
            update();
    });
}

void PictureView::SetSource(const QVariant& value) {
    source = value;
    if (TexturePtr next = TextureOf(value); next != texture) {
        texture = std::move(next);
        update();
        emit sourceChanged();
    }
}

void PictureView::paint(QPainter* painter) {
    if (!texture)
        return;
    // Noted before the checks for emptiness, or an empty picture would ask for a repaint at every
    // presenting.
    paintedVersion = texture->Version();
    const qreal ratio = painter->deviceTransform().m11();
    const QSize room = (size() * ratio).toSize();
    if (texture->GetImage().IsEmpty() || room.isEmpty())
        return;

    // Cut before scaling: a long thin picture would otherwise grow without bound.
    QImage image = ToQt(texture->GetImage()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (crop) {
        // The largest area of the item's proportions within the picture: an item of 200 by 100
        // keeps 300 by 150 of a 300 by 300 picture, from y = 75.
        const QSize kept = room.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
        image = image.copy((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2, kept.width(),
                           kept.height());
    }
    image = image.scaled(room, crop ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (tint != Qt::white)
        Multiply(image, tint);

    painter->scale(1 / ratio, 1 / ratio);
    // By whole pixels, so that the picture stays sharp.
    painter->translate(QPoint((room.width() - image.width()) / 2, (room.height() - image.height()) / 2));
    painter->setPen(Qt::NoPen);
    // A brush starts at the painter's origin, so after the translation the picture fills the
    // rounded rectangle exactly.
    painter->setBrush(image);
    painter->drawRoundedRect(image.rect(), radius * ratio, radius * ratio);
}

} // namespace zavvo
