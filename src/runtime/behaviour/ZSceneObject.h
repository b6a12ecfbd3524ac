#pragma once

#include "runtime/behaviour/ZObject.h"

namespace zavvo {

class BoxCollider;
class ZBaseBehavior;

/// An object that the user placed. It always has a base behaviour, a rigid body that stays kinematic until play, and
/// a box by which the editor picks it. Its physics operations take metres.
class ZSceneObject final : public ZObject {
public:
    std::string Name() const override;
    void SetName(std::string name) override;

    /// The object's class; empty for none.
    Symbol Class() const;
    void SetClass(Symbol name);

    bool ShowInInspector() const { return Flag("ShowInInspector"); }
    bool AllowNewBehaviors() const { return Flag("AllowNewBehaviors"); }
    bool AllowNewEvents() const { return Flag("AllowNewEvents"); }
    bool AllowNewDuplication() const { return Flag("AllowNewDuplication"); }
    bool AllowRemoval() const { return Flag("AllowRemoval"); }
    void SetShowInInspector(bool value) { SetFlag("ShowInInspector", value); }
    void SetAllowNewBehaviors(bool value) { SetFlag("AllowNewBehaviors", value); }
    void SetAllowNewEvents(bool value) { SetFlag("AllowNewEvents", value); }
    void SetAllowNewDuplication(bool value) { SetFlag("AllowNewDuplication", value); }
    void SetAllowRemoval(bool value) { SetFlag("AllowRemoval", value); }

    ZBaseBehavior& BaseBehavior() const;
    RigidBody& Body() const { return *objRigidbody2D; }
    BoxCollider& InspectorCollider() const { return *inspectorCollider; }
    void SetInspectorColliderSize(Vec3 size);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void AddForce(Vec2 force);
    /// Along the object's own axes.
    void AddRelativeForce(Vec2 force);
    void AddTorque(float torque);
    /// Takes effect in the next physics step.
    void MovePosition(Vec2 position);
    /// Makes the body kinematic, at rest, weightless and free to turn.
    void ConfigureRigidbody();

private:
    void OnCreate() override;
    void SetRuntimeDerivied(bool running) override;

    bool Flag(Symbol property) const;
    void SetFlag(Symbol property, bool value);

    Handle<ZBaseBehavior> baseBehavior;
    Handle<RigidBody> objRigidbody2D;
    Handle<BoxCollider> inspectorCollider;
    mutable Symbol lastClass;
};

} // namespace zavvo
