#pragma once

#include "engine/scene/Object.h"
#include "platform/graphics/Texture.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace zavvo {

/// Shows a picture that a controller hands over, in proportion and centred, and follows a texture as it changes.
class PictureView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A `TexturePtr`, a `SpritePtr` or an `Image`, as a property's own type or in a `QVariant`.
    Q_PROPERTY(QVariant source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY sourceChanged)
    /// Fills the item and cuts off what is over, instead of fitting inside it.
    Q_PROPERTY(bool crop MEMBER crop NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    /// Multiplies the picture's colours.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)

public:
    explicit PictureView(QQuickItem* parent = nullptr);

    QVariant Source() const { return source; }
    void SetSource(const QVariant& value);
    bool IsEmpty() const { return !texture; }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void lookChanged();

private:
    QVariant source;
    TexturePtr texture;
    std::uint32_t paintedVersion = 0;
    bool crop = false;
    qreal radius = 0;
    QColor tint = Qt::white;
    Object subscriber;
};

} // namespace zavvo
