#pragma once

#include "engine/scene/Component.h"
#include "platform/graphics/Texture.h"

#include <QObject>
#include <QVariant>

namespace zavvo {

class ZSpriteBehavior;

/// An object's picture, with the button that swaps it for another from the library.
class PropertyImage final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QVariant image READ Image NOTIFY changed)

public:
    void Init(ZSpriteBehavior& sprite);
    /// Puts that picture of the library on the object.
    void UpdateCallback(const std::string& assetId);
    Q_INVOKABLE void Swap();

    QVariant Image() const { return QVariant::fromValue(image); }

signals:
    void changed();

private:
    void ShowPreview();

    Handle<ZSpriteBehavior> spriteBehavior;
    TexturePtr image;
};

} // namespace zavvo
