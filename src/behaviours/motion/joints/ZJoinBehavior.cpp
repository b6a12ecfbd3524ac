#include "behaviours/motion/joints/ZJoinBehavior.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/Constants.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

bool IsInterface(int layer) {
    return layer == Constants::SceneUILayer;
}

} // namespace

void ZJoinBehavior::BehaviorSetup() {
    IdentifyLink(FreeNameFrom(Declaration.name.View()));

    AddProperty("Join To", TargetChoice());
    AddAction("JoinTo", TargetChoice(), &ZJoinBehavior::JoinTo);
    AddAction("UnJoin", Plain("lbl_dsp_unjoin"), &ZJoinBehavior::UnJoin);
    AddProperty("ShowJoint", Toggle("lbl_dsp_show_joint", false));

    if (environmentManager)
        environmentManager->Play().OnToggleRunningState.Subscribe(this, [this](bool) { PickUp(); });
}

void ZJoinBehavior::PropertyUpdated(Symbol) {
    ZSceneObject* target = FindTarget();
    if (target == joinObj)
        return;
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    if (target && GetNode().IsWithin(target->GetNode()))
        return SetProperty("Join To", joinObj ? Value(joinObj->Name()) : Value());

    Release();
    joinObj = target;
    if (!joinObj || !ThisSceneObject())
        return;
    ThisSceneObject()->SetAllowNewDuplication(false);
    environmentManager->RenameObjects(*this, behaviorName, *joinObj, behaviorRunning);
    // Objects that are being loaded or copied are not in their places yet.
    if (IsInScene() && !SavedStateManager::IsSceneLoading())
        Hold();
}

bool ZJoinBehavior::IsInScene() {
    return GetNode().IsActive() && environmentManager->GetObject(ThisObject());
}

bool ZJoinBehavior::Holds(const ZSceneObject& object) const {
    const auto* base = object.GetNode().GetComponent<ZBaseBehavior>();
    return base && base->Holder() == &GetNode();
}

void ZJoinBehavior::PickUp() {
    if (joinObj && !joinObj->BaseBehavior().Holder() && IsInScene())
        Hold();
}

void ZJoinBehavior::Hold() {
    Node& held = joinObj->GetNode();
    if (GetNode().IsWithin(held) || !held.IsActive() || joinObj->BaseBehavior().IsChildOfGroup())
        return;
    if (IsInterface(held.Layer()) != IsInterface(GetNode().Layer()))
        MoveToLayer(held, GetNode().Layer(), GetNode().Position().z);
    joinObj->BaseBehavior().GlueTo(GetNode());
    Physics::IgnoreCollision(GetNode(), held, *this);
}

void ZJoinBehavior::Release() {
    ZSceneObject* object = std::exchange(joinObj, nullptr);
    if (!object)
        return;
    Node& held = object->GetNode();
    Physics::IgnoreCollision(GetNode(), held, *this, false);
    if (!Holds(*object))
        return;
    object->BaseBehavior().Unglue();
    // While editing, the object goes back to the layer that its own "Layer" names.
    if (behaviorRunning && environmentManager) {
        MoveToLayer(held, Constants::SceneDefaultLayer, held.Position().z);
        held.SetParent(environmentManager->rootObject);
    }
}

void ZJoinBehavior::MoveToLayer(Node& node, int layer, float z) const {
    const auto cameraOf = [&](int drawn) {
        return IsInterface(drawn) ? environmentManager->View().UICamera() : environmentManager->View().SceneCamera();
    };
    const Camera* from = cameraOf(node.Layer());
    const Camera* to = cameraOf(layer);
    if (from && to && from != to)
        node.SetPosition(Vec3(to->ScreenToWorld(from->WorldToScreen(node.Position())), z));
    node.SetLayerRecursively(layer);
}

} // namespace zavvo
