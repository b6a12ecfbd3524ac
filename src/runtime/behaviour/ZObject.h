#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// The container of one scene object's behaviours. While the game plays its list of them is frozen: those added later
/// are neither ticked nor found by name until the next Run.
class ZObject : public Component {
public:
    /// In order of creation.
    std::vector<ZBehavior*> Behaviors() const;

    virtual std::string Name() const { return GetNode().Name(); }
    virtual void SetName(std::string name) { GetNode().SetName(std::move(name)); }

    ZBehavior* GetBehaviorByClassName(Symbol className) const;
    std::vector<ZBehavior*> GetBehaviorsByClassName(Symbol className) const;
    /// The first of that name. While the game plays, by the names that the behaviours had when it started.
    ZBehavior* GetBehaviorByName(Symbol name) const;
    std::vector<ZBehavior*> GetBehaviorsThatUseCategory(Symbol category) const;

    /// Adds a behaviour here and to the other members of the object's class. Null when it is refused (a member of a
    /// linked group, a second one of a class that allows only one) or the class is unknown. Only sounds and global
    /// variables use `name`.
    ZBehavior* AddBehavior(Symbol className, const std::string& name = {});
    void AddBehaviors(std::span<const Symbol> classNames);
    /// Removes it here and from the other members of the object's class, and clears the phrases that used it.
    void RemoveBehavior(Symbol name);
    void RemoveNonbaseBehaviors();

    bool IsRunning() const { return isRunning; }
    void SetRuntime(bool running);
    void EventManagerTick();
    void EventManagerLateTick();
    void SaveObjectState();
    void ResetObjectState();

    /// Each asset once, in the order first met.
    std::vector<ZAsset> AssetList() const;

    /// A clone, which Stop removes.
    bool createdAtRuntime = false;

protected:
    virtual void SetRuntimeDerivied(bool /*running*/) {}

private:
    struct FrozenBehavior {
        Symbol name;
        Handle<ZBehavior> behavior;
    };

    std::vector<ZObject*> OtherMembersOfClass() const;
    template <void (ZBehavior::*Tick)()> void TickBehaviors();

    bool isRunning = false;
    /// So short a list is the fastest name map too.
    std::vector<FrozenBehavior> runningModeBehaviors;
};

} // namespace zavvo
