#pragma once

#include "behaviours/motion/joints/DrawnLinkBehavior.h"

namespace zavvo {

/// Carries another object along during play as if on a rigid bar. The physics has no say over what is carried.
class ZStrutBehavior final : public DrawnLinkBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZStrutBehavior",
        .name = "Join",
        .version = {2, 0, 0},
        .attributes = AdditionalFunctionality | MultipleAllowed,
        .icon = "Behaviors/b_join.png",
        .shelf = {.category = "Joints", .name = "Strut", .icon = "Behaviors/b_strut.png"}};

    /// Also hands the carried object to the physics, which merely clearing "Join To" does not.
    void UnJoin() override;

    void PropertyUpdated(Symbol name) override;
    void OnPhysicsStep() override;

private:
    void BehaviorSetup() override;
    void Clean() override;

    void Carry(ZSceneObject* object);
    void TakeLink();
    void Drop();

    /// Set only during play.
    Handle<ZSceneObject> joinObj;
    /// The world offset of the carried object, this object's angle, and the carried object's angle against that, all
    /// from when the link was taken.
    Vec2 strutVector{0};
    float strutEulerZ = 0;
    float childEulerZ = 0;
};

} // namespace zavvo
