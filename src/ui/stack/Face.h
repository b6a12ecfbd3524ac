#pragma once

#include "engine/scene/Component.h"

#include <QPointer>
#include <QQuickItem>

namespace zavvo {

/// Shows a controller by the QML file that is named after its class, or after its nearest base class that has one, in
/// any of the application's modules. The file's root declares `required property var controller`.
///
/// The content goes before its controller does, so its bindings never meet null. The face of an engine component is
/// visible while that component's node is active.
class Face : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* of READ Of WRITE SetOf NOTIFY ofChanged)
    /// The item of the controller's file, while there is one.
    Q_PROPERTY(QQuickItem* content READ Content NOTIFY contentChanged)

public:
    explicit Face(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~Face() override;

    QObject* Of() const { return controller; }
    void SetOf(QObject* value);
    QQuickItem* Content() const { return content; }

    /// An item of the file `name`.qml, which ends with `controller` at the latest. Null, and logged, on errors.
    static QQuickItem* Build(const QString& name, QObject& controller, QQuickItem& parent, QVariantMap properties = {});
    /// Hides an item now and deletes it at the end of the frame, since one of its own handlers may be running.
    static void Discard(QQuickItem* item);

signals:
    void ofChanged();
    void contentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    class NodeWatcher;

    void Load();
    void Unload();

    QPointer<QObject> controller;
    QPointer<QQuickItem> content;
    Handle<Component> watcher;
};

} // namespace zavvo
