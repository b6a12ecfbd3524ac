#pragma once

#include "engine/scene/Node.h"
#include "platform/QtText.h"

#include <QObject>

namespace zavvo {

/// A plain note with a button, which a screen adds with `AddPanel` and holds itself. It starts hidden.
class DialogPanel final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER key NOTIFY changed)

public:
    void Show(std::string_view textKey) {
        key = ToQt(textKey);
        emit changed();
        GetNode().SetActive(true);
    }
    Q_INVOKABLE void Close() { GetNode().SetActive(false); }

signals:
    void changed();

private:
    void OnCreate() override { Close(); }

    QString key;
};

} // namespace zavvo
