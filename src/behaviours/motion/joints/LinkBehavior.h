#pragma once

#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {

/// What the five joints share: a name of their own among several on one object, and another object, named in
/// "Join To", to act on.
class LinkBehavior : public ZBehavior {
public:
    void JoinTo(ZSceneObject& other) { SetProperty("Join To", other.Name()); }
    virtual void UnJoin() { SetProperty("Join To", {}); }

    void AdoptName(Symbol name) override;
    void OnDestroy() override;

protected:
    void IdentifyLink(Symbol name);

    /// The editor of "Join To" and "JoinTo".
    static ZProperty TargetChoice();
    /// Null when "Join To" names no placed object, or this one.
    ZSceneObject* FindTarget();

    /// Undoes all that the behaviour did to the scene, when it is destroyed in either mode.
    virtual void Clean() = 0;
};

} // namespace zavvo
