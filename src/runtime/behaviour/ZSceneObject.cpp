/*
 * Creates the parts of a placed object and gives access to them. OnCreate stores handles to the
 * picking box, the body and the base behaviour; name, class and flags are kept as properties of
 * the base behaviour. The physics methods convert between metres and world units.
 */
#include "runtime/behaviour/ZSceneObject.h"

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "runtime/behaviour/ZBaseBehavior.h"

namespace zavvo {

void ZSceneObject::OnCreate() {
    Node& node = GetNode();
    inspectorCollider = &node.AddComponent<BoxCollider>();
    inspectorCollider->SetPickOnly(true);
    objRigidbody2D = &node.AddComponent<RigidBody>();
    ConfigureRigidbody();
    // Comes last, so that the base behaviour's set-up finds the box and the body already stored.
    baseBehavior = &node.GetOrAddComponent<ZBaseBehavior>();
}

ZBaseBehavior& ZSceneObject::BaseBehavior() const {
    // The base behaviour's own set-up comes here before it has been stored.
    return baseBehavior ? *baseBehavior : *Handle<ZBaseBehavior>(GetNode().GetComponent<ZBaseBehavior>());
}

std::string ZSceneObject::Name() const {
    // Until the base behaviour is stored, the node's own name serves.
    return baseBehavior ? baseBehavior->Name() : ZObject::Name();
}

void ZSceneObject::SetName(std::string name) {
    BaseBehavior().SetProperty("Name", std::move(name));
}

Symbol ZSceneObject::Class() const {
    // No stored base behaviour, or a "Group" that holds no text, means no class.
    const std::string* name = baseBehavior ? baseBehavior->Get("Group").As<std::string>() : nullptr;
    if (!name)
        return {};
    // Sentences ask for every member in every frame, and interning is a search.
    if (lastClass.View() != *name)
        lastClass = *name;
    return lastClass;
}

void ZSceneObject::SetClass(Symbol name) {
    // No class is stored as the null value, which Class reads back as empty.
    BaseBehavior().SetProperty("Group", name.Empty() ? Value() : Value(name.View()));
}

bool ZSceneObject::Flag(Symbol property) const {
    return BaseBehavior().Get(property).ToBool();
}

void ZSceneObject::SetFlag(Symbol property, bool value) {
    BaseBehavior().SetProperty(property, value);
}

void ZSceneObject::SetInspectorColliderSize(Vec3 size) {
    inspectorCollider->SetSize(size);
    inspectorCollider->SetOffset({0, 0});
}

Vec2 ZSceneObject::Velocity() const {
    return Body().Velocity() / World::UnitsPerMetre;
}

void ZSceneObject::SetVelocity(Vec2 velocity) {
    Body().SetVelocity(velocity * World::UnitsPerMetre);
}

void ZSceneObject::AddForce(Vec2 force) {
    Body().AddForce(force * World::UnitsPerMetre);
}

void ZSceneObject::AddRelativeForce(Vec2 force) {
    Body().AddRelativeForce(force * World::UnitsPerMetre);
}

void ZSceneObject::AddTorque(float torque) {
    Body().AddTorque(torque * World::UnitsPerMetre);
}

void ZSceneObject::MovePosition(Vec2 position) {
    Body().MovePosition(position * World::UnitsPerMetre);
}

// Reads the body through its handle, so OnCreate must have stored that first.
void ZSceneObject::ConfigureRigidbody() {
    RigidBody& body = Body();
    body.SetKinematic(true);
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(0);
    body.SetGravityScale(0);
    body.SetFreezeRotation(false);
}

// Does the same at start and stop, hence the unused argument. A behaviour that needs a moving body
// must set it up in its own SetRuntime, which ZObject calls after this.
void ZSceneObject::SetRuntimeDerivied(bool) {
    // Objects are put in place one by one, and none may drag another along. Holders pick theirs up again afterwards.
    BaseBehavior().Unglue();
    BaseBehavior().DropHeldObjects();
    ConfigureRigidbody();
}

} // namespace zavvo
