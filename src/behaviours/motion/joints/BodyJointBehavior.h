#pragma once

#include "behaviours/motion/joints/DrawnLinkBehavior.h"
#include "engine/physics/Joint.h"

namespace zavvo {

/// A joint that the physics solves. It pins its object's origin to the spot of the other object that lies there when
/// the two are joined or play starts, and leaves the other object to the physics from then on.
class BodyJointBehavior : public DrawnLinkBehavior {
public:
    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

protected:
    virtual Joint& AddJoint() = 0;
    /// Applies the settings of this kind of joint, which has just been connected.
    virtual void Connected() = 0;
    virtual bool ShowsLineOnJoining() const { return true; }
    void Clean() override;

    /// Null while not joined, and after Stop.
    template <class Kind> Kind* JointAs() const { return static_cast<Kind*>(joint.Get()); }

private:
    void ApplyTarget();
    void Connect();

    Handle<Joint> joint;
};

} // namespace zavvo
