/*
 * Shows the QML view that matches a controller's class and keeps its size in step with this item.
 * Loading needs both a controller and a completed item, so SetOf and componentComplete each lead
 * to Load. If the controller is a Component, a NodeWatcher on its node passes on enabling,
 * disabling and destruction. Unload detaches that watcher before destroying it, so that the view
 * is not discarded twice.
 */
#include "ui/stack/Face.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace zavvo {
namespace {

const QHash<QString, QUrl>& Files() {
    static const QHash<QString, QUrl> Files = [] {
        QHash<QString, QUrl> found;
        QDirIterator file(":/qt-project.org/imports/Zavvo", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            const QFileInfo info = file.nextFileInfo();
            // Resource paths begin with ":", so the prefix gives "qrc:/...". Files with the same
            // base name share one entry, and the last one found stays.
            found.insert(info.baseName(), QUrl("qrc" + info.filePath()));
        }
        return found;
    }();
    return Files;
}

// Climbs from the controller's class through its bases to the first with a QML file, so a subclass
// can use its base's face. "zavvo::LoaderDots" is looked up as "LoaderDots".
QString FaceName(const QObject& controller) {
    const auto plainName = [](const QMetaObject* type) { return QString(type->className()).section("::", -1); };
    for (const QMetaObject* type = controller.metaObject(); type; type = type->superClass()) {
        if (Files().contains(plainName(type)))
            return plainName(type);
    }
    return plainName(controller.metaObject());
}

} // namespace

class Face::NodeWatcher final : public Component {
public:
    explicit NodeWatcher(Face& face) : face(&face) {}

    QPointer<Face> face;

private:
    void OnEnable() override { face->setVisible(true); }
    void OnDisable() override {
        if (face)
            face->setVisible(false);
    }
    void OnDestroy() override {
        if (face)
            Discard(face->content);
    }
};

Face::~Face() {
    // The view is a child of this item and is deleted with it, so Unload must find nothing to
    // discard.
    content = nullptr;
    Unload();
}

void Face::SetOf(QObject* value) {
    if (controller == value)
        return;
    Unload();
    controller = value;
    if (isComponentComplete())
        Load();
    emit ofChanged();
}

void Face::componentComplete() {
    QQuickItem::componentComplete();
    Load();
}

void Face::Load() {
    const auto* component = dynamic_cast<Component*>(controller.data());
    if (!controller || (component && !component->IsAlive()))
        return;
    content = Build(FaceName(*controller), *controller, *this);
    if (!content)
        return;
    const auto follow = [this] {
        if (content)
            setImplicitSize(content->implicitWidth(), content->implicitHeight());
    };
    connect(content, &QQuickItem::implicitWidthChanged, this, follow);
    connect(content, &QQuickItem::implicitHeightChanged, this, follow);
    follow();
    content->setSize(size());
    emit contentChanged();
    setVisible(!component || component->GetNode().IsActive());
    if (component)
        watcher = &component->GetNode().AddComponent<NodeWatcher>(*this);
}

void Face::Unload() {
    if (watcher) {
        static_cast<NodeWatcher&>(*watcher).face = nullptr;
        watcher->Destroy();
    }
    if (QQuickItem* gone = std::exchange(content, nullptr)) {
        Discard(gone);
        emit contentChanged();
    }
    setImplicitSize(0, 0);
}

void Face::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (content)
        content->setSize(size());
}

QQuickItem* Face::Build(const QString& name, QObject& controller, QQuickItem& parent, QVariantMap properties) {
    QQmlEngine* engine = qmlEngine(&parent);
    if (!engine)
        return nullptr;
    if (!Files().contains(name)) {
        qWarning("There is no %s.qml", qPrintable(name));
        return nullptr;
    }
    // Without this the QML engine could take ownership of a controller that has no parent and
    // collect it as garbage.
    QQmlEngine::setObjectOwnership(&controller, QQmlEngine::CppOwnership);
    properties.insert("controller", QVariant::fromValue(&controller));

    QQmlComponent component(engine, Files().value(name));
    QObject* object = component.isReady() ? component.beginCreate(engine->rootContext()) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (object) {
        // Parents and properties are set between beginCreate and completeCreate, so that bindings
        // already find the controller when they are first evaluated.
        object->setParent(&parent);
        if (item)
            item->setParentItem(&parent);
        component.setInitialProperties(object, properties);
        component.completeCreate();
    }
    if (!item || component.isError()) {
        qWarning("%s.qml makes no item: %s", qPrintable(name), qPrintable(component.errorString()));
        delete object;
        return nullptr;
    }
    // The item is the connection's context, so the connection ends if the item goes first.
    connect(&controller, &QObject::destroyed, item, [item] { delete item; });
    return item;
}

void Face::Discard(QQuickItem* item) {
    if (!item)
        return;
    if (!Engine::Exists() || Engine::Current().IsShuttingDown())
        return delete item;
    item->setVisible(false);
    // The item may still be in use by the code that led here, so it is hidden now and deleted
    // later. The QPointer turns null if its parent deletes it before then.
    Engine::Current().AtEndOfFrame([doomed = QPointer(item)] { delete doomed; });
}

} // namespace zavvo
