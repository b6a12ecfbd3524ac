/*
 * Holds the picture and texts of a share preview for QML to bind to, and shows or hides the
 * preview by switching its node on and off. Init replaces all three values under one `changed`
 * signal but does not open the panel, so Open must be called too.
 */
#pragma once

#include "engine/scene/Node.h"
#include "platform/QtText.h"
#include "platform/graphics/Texture.h"

#include <QObject>

namespace zavvo {

/// A preview of what is shared, which a screen adds with `AddPanel`. It starts hidden.
class SharePanelUI final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::TexturePtr texture MEMBER texture NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)

public:
    void Init(TexturePtr tex, std::string_view titleText, std::string_view desc) {
        texture = std::move(tex);
        title = ToQt(titleText);
        description = ToQt(desc);
        emit changed();
    }
    void Open() { GetNode().SetActive(true); }
    Q_INVOKABLE void Close() { GetNode().SetActive(false); }

signals:
    void changed();

private:
    void OnCreate() override { Close(); }

    TexturePtr texture;
    QString title, description;
};

} // namespace zavvo
