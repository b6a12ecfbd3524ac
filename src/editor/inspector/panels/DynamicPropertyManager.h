#pragma once

#include "editor/inspector/InspectorView.h"
#include "engine/scene/Component.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class BehaviorTitle;
class ZBehavior;
class ZProperty;

/// A panel that is made from what an object's behaviours of one kind declare: for each a title row, and a widget for
/// every visible property. The newest behaviour is at the top. Its rows go when its node is deactivated.
class DynamicPropertyManager : public QObject, public Component, public InspectorView {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* items MEMBER items CONSTANT)
    Q_PROPERTY(bool dragPanelShown MEMBER dragPanelShown NOTIFY changed)
    /// The members of a linked group take no behaviours.
    Q_PROPERTY(bool canAdd MEMBER canAdd NOTIFY changed)

public:
    void Init(ZSceneObject& object) override;
    void Clean();
    const ObjectList& Items() const { return *items; }

    /// The hint that shows while the library drags something that belongs here.
    void ShowDragPanel() { SetDragPanel(true); }
    void HideDragPanel() { SetDragPanel(false); }

    /// What the add button does.
    Q_INVOKABLE void Add();
    void DeleteBehavior(Symbol name);

    /// Whether the panel lists that behaviour.
    virtual bool CorrectBehavior(ZBehavior& behavior) const = 0;

signals:
    void changed();

protected:
    virtual void AddBehavior() = 0;
    /// Null for a panel without title rows.
    virtual BehaviorTitle* AddTitle(Node& parent) const;
    /// The one property of a GIF's own that this panel does show on an object with a GIF.
    virtual Symbol GifException() const { return {}; }

private:
    void OnDisable() override { Clean(); }
    void AddPropertyItem(ZBehavior& behavior);
    bool Shows(const ZProperty& property) const;
    void SetDragPanel(bool shown);

    ObjectList* items = new ObjectList(this);
    Handle<Node> content;
    Handle<ZSceneObject> selectedObj;
    bool dragPanelShown = false;
    bool canAdd = true;
};

} // namespace zavvo
