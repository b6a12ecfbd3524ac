#pragma once

#include "engine/scene/Object.h"
#include "platform/graphics/Texture.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"

#include <QObject>

namespace zavvo {

/// A project's card in a feed. Its cover comes from the server or, offline, from the device.
class ZavvoItem final : public QObject, public Object {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(zavvo::TexturePtr previewImage MEMBER previewImage NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    /// Dimmed while another card is chosen.
    Q_PROPERTY(bool coverImage MEMBER coverImage NOTIFY changed)

public:
    ZavvoItem(ApiDataZavvoHeader data, QObject* parent);

    Q_INVOKABLE void OnClick();
    /// Shows who made the project beside its card.
    Q_INVOKABLE void OnAuthorClick();
    void EnableCover(bool val);

    const ApiDataZavvoHeader zavvoHeaderData;

signals:
    void changed();

private:
    void LoadCover();

    QString name, description;
    TexturePtr previewImage;
    bool loading = true;
    bool coverImage = false;
};

} // namespace zavvo
