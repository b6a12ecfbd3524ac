/*
 * Mirrors whether the object has a physics behaviour in a switch, and lists a fixed choice of its
 * properties. Flipping the switch adds or removes the behaviour and then runs Init again, which
 * rebuilds the rows from the result.
 */
#include "editor/inspector/panels/PhysicsView.h"

#include "behaviours/motion/ZPhysicsBehavior.h"
#include "editor/inspector/Edits.h"
#include "editor/inspector/widgets/PropertyWidgets.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {
namespace {

// Rows appear in this order. Each name must be a property of the physics behaviour, since Init
// dereferences the lookup unchecked.
constexpr Symbol Shown[] = {"Gravity",         "Mass",           "Drag", "Angular Drag", "Lock Rotation",
                            "Lock X Position", "Lock Y Position"};

} // namespace

void PhysicsView::OnCreate() {
    activeToggle->onValueChanged.Subscribe(this, [this](bool active) { ActivatePhysics(active); });
}

void PhysicsView::Init(ZSceneObject& object) {
    obj = &object;
    // Emptied before the old node is destroyed, so the list does not keep widgets that are gone.
    rows->Clear();
    if (content)
        content->Destroy();
    content = &Node::Create("Rows", &GetNode());

    ZBehavior* physics = object.GetBehaviorByClassName(ZPhysicsBehavior::Declaration.className);
    activeToggle->Set(physics != nullptr, false);
    // The owner of a linked group moves for its members.
    activeToggle->SetInteractable(!object.BaseBehavior().IsChildOfGroup());
    if (!physics)
        return;
    for (const Symbol name : Shown)
        rows->Append(*CreatePropertyWidget(*physics->GetProperty(name), *content));
}

void PhysicsView::ActivatePhysics(bool active) {
    Edits::AsOneUndoStep([&] {
        if (active)
            obj->AddBehavior(ZPhysicsBehavior::Declaration.className);
        else
            obj->RemoveBehavior("Physics");
    });
    Init(*obj);
}

} // namespace zavvo
