#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <QObject>
#include <QVariant>

namespace zavvo {

class ZSceneObject;

/// One placed object in the World panel's list.
class HierarchyObjectItem final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// A path of the icon table, for an object without a picture.
    Q_PROPERTY(QString iconPath MEMBER iconPath CONSTANT)
    Q_PROPERTY(QVariant picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(bool chosen MEMBER chosen NOTIFY changed)

public:
    void Init(ZSceneObject& object);
    ZSceneObject* SceneObject() const;

    Q_INVOKABLE void ObjectClick() { HierarchyItemSelected(*this); }
    /// Centres the editor's view on the object.
    Q_INVOKABLE void ObjectDoubleClick();
    void Select() { SetChosen(true); }
    void UnSelect() { SetChosen(false); }

    Event<HierarchyObjectItem&> HierarchyItemSelected;

signals:
    void changed();

private:
    void SetChosen(bool value);

    Handle<ZSceneObject> sceneObject;
    QString name;
    QString iconPath;
    QVariant picture;
    bool chosen = false;
};

} // namespace zavvo
