#pragma once

#include "platform/system/Desktop.h"

#include <QQmlEngine>

namespace zavvo {

/// The browser, for QML. Unlike `Qt.openUrlExternally` it opens web addresses only.
class Links : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void Open(const QString& url) { Desktop::OpenUrl(url.toStdString()); }
};

} // namespace zavvo
