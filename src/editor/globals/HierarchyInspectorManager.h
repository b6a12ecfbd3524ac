#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class HierarchyObjectItem;
class ZSceneObject;

/// The World tab that lists the placed objects as they are when it is shown, to find one that is hidden or far away.
class HierarchyInspectorManager final : public QObject, public LocalSingletonBehaviour<HierarchyInspectorManager> {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* hierarchyObjItems MEMBER hierarchyObjItems CONSTANT)
    Q_PROPERTY(bool hasChoice READ HasChoice NOTIFY changed)

public:
    /// Selects the chosen object in the editor, which closes the panel.
    Q_INVOKABLE void RevealSelected();
    bool HasChoice() const;

signals:
    void changed();

private:
    void OnEnable() override;

    void Reset();
    void AddObjectToHierarchy(ZSceneObject& obj);
    void OnHierarchyItemSelected(HierarchyObjectItem& item);

    ObjectList* hierarchyObjItems = new ObjectList(this);
    Handle<HierarchyObjectItem> currentHierObj;
};

} // namespace zavvo
