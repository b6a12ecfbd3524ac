#pragma once

#include "platform/graphics/Texture.h"

#include <QObject>
#include <QVariant>

namespace zavvo {

/// One sticker of the search's grid: a still picture, which moves while the sticker is the chosen one.
class LibraryGifItem final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant picture READ Picture NOTIFY changed)

public:
    LibraryGifItem(std::string url, QObject* parent) : QObject(parent), URL(std::move(url)) {}

    void SetStill(TexturePtr texture) {
        still = std::move(texture);
        emit changed();
    }
    /// Null goes back to the still picture.
    void SetFrame(TexturePtr texture) {
        frame = std::move(texture);
        emit changed();
    }
    QVariant Picture() const { return QVariant::fromValue(frame ? frame : still); }

    /// The animation's address.
    const std::string URL;

signals:
    void changed();

private:
    TexturePtr still;
    TexturePtr frame;
};

} // namespace zavvo
