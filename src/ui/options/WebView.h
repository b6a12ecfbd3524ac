#pragma once

#include "engine/scene/Object.h"

#include <QObject>
#include <QUrl>

namespace zavvo {

/// A web page as rich text, whose links are followed in place.
class WebView final : public QObject, public Object {
    Q_OBJECT
    Q_PROPERTY(QString html MEMBER html NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY changed)

public:
    using QObject::QObject;

    /// The address may be relative to the page's. Only web addresses are loaded.
    Q_INVOKABLE void Load(const QString& address);
    Q_INVOKABLE void Reload();
    Q_INVOKABLE void GoBack();

    bool CanGoBack() const { return history.size() > 1; }
    bool HasFailed() const { return failed; }
    std::string Url() const { return history.isEmpty() ? "" : history.last().toEncoded().toStdString(); }

signals:
    void changed();

private:
    QList<QUrl> history;
    QString html;
    bool loading = false;
    bool failed = false;
    /// Counts the loads, so that a late page does not replace the next.
    int loadCount = 0;
};

} // namespace zavvo
