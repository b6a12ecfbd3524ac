#pragma once

#include "editor/inspector/InspectorView.h"
#include "engine/scene/Component.h"
#include "ui/stack/ObjectList.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {

/// The Physics tab: a switch that gives the object a physics behaviour or takes it away, and that behaviour's rows.
class PhysicsView final : public QObject, public Component, public InspectorView {
    Q_OBJECT
    Q_PROPERTY(zavvo::ToggleState* activeToggle MEMBER activeToggle CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* rows MEMBER rows CONSTANT)

public:
    void Init(ZSceneObject& object) override;
    void ActivatePhysics(bool active);

private:
    void OnCreate() override;

    ToggleState* activeToggle = new ToggleState(this);
    ObjectList* rows = new ObjectList(this);
    Handle<Node> content;
    Handle<ZSceneObject> obj;
};

} // namespace zavvo
