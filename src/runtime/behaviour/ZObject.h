#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// The container of one scene object's behaviours. While the game plays its list of them is frozen: those added later
/// are neither ticked nor found by name until the next Run.
class ZObject : public Component {
public:
    /// In order of creation.
    std::vector<ZBehavior*> Behaviors() const;
    /// The first of `Behaviors` that satisfies `test(ZBehavior&)`, without making the list.
    template <class Test> ZBehavior* FindBehavior(Test&& test) const {
        // By index and asking anew each time, since `test` may add or destroy behaviours. The first is read from its
        // copy, which lies beside the list: the ticks of every frame run this for every object.
        for (std::size_t i = 0; i < Entries().size(); ++i) {
            if (ZBehavior* behavior = (i == 0 ? firstEntry : entries[i]).behavior; behavior && test(*behavior))
                return behavior;
        }
        return nullptr;
    }

    virtual std::string Name() const { return GetNode().Name(); }
    virtual void SetName(std::string name) { GetNode().SetName(std::move(name)); }

    ZBehavior* GetBehaviorByClassName(Symbol className) const;
    std::vector<ZBehavior*> GetBehaviorsByClassName(Symbol className) const;
    /// The first of that name. While the game plays, by the names that the behaviours had when it started.
    ZBehavior* GetBehaviorByName(Symbol name) const {
        // Sentences ask this of every member of a class, most often for the first behaviour.
        if (isRunning && firstEntry.name == name)
            return firstEntry.behavior.Get();
        return FindBehaviorByName(name);
    }
    std::vector<ZBehavior*> GetBehaviorsThatUseCategory(Symbol category) const;

    /// Adds a behaviour here and to the other members of the object's class. Null when it is refused (a member of a
    /// linked group, a second one of a class that allows only one) or the class is unknown. Only sounds and global
    /// variables use `name`.
    ZBehavior* AddBehavior(Symbol className, const std::string& name = {});
    /// Whether the object has no behaviour of that class yet, or may have several.
    bool HasRoomFor(Symbol className) const;
    void AddBehaviors(std::span<const Symbol> classNames);
    /// Removes it here and from the other members of the object's class, and clears the phrases that used it.
    void RemoveBehavior(Symbol name);
    void RemoveNonbaseBehaviors();

    bool IsRunning() const { return isRunning; }
    void SetRuntime(bool running);
    void EventManagerTick();
    void EventManagerLateTick();
    /// Asks for the memory that a sentence reads first: the node and the first behaviour with its handle's slot.
    void Prefetch() const {
        zavvo::Prefetch(&GetNode());
        firstEntry.behavior.Prefetch();
    }
    /// The `ZBehavior::TickHook`s of its behaviours together.
    unsigned TickHooks() const { return Entries(), tickHooks; }
    /// Grows each time that any object lists its behaviours anew, which may change its `TickHooks`.
    static std::uint64_t Listings() { return listings; }

    void SaveObjectState();
    void ResetObjectState();

    /// Each asset once, in the order first met.
    std::vector<AssetRef> AssetList() const;

    /// A clone, which Stop removes.
    bool createdAtRuntime = false;

protected:
    virtual void SetRuntimeDerivied(bool /*running*/) {}

private:
    struct Entry {
        /// As it was when play started.
        Symbol name;
        Handle<ZBehavior> behavior;
    };

    ZBehavior* FindBehaviorByName(Symbol name) const;
    const std::vector<Entry>& Entries() const {
        if (!isRunning && entriesVersion != GetNode().ComponentsVersion())
            ListBehaviors();
        return entries;
    }
    void ListBehaviors() const;
    std::vector<ZObject*> OtherMembersOfClass() const;

    static inline std::uint64_t listings = 0;

    bool isRunning = false;
    /// A copy of the first entry, usually the base behaviour, which play finds without reading the list.
    mutable Entry firstEntry;
    /// Follows the node's components, except during play. So short a list is the fastest name map too.
    mutable std::vector<Entry> entries;
    mutable std::uint32_t entriesVersion = 0;
    mutable unsigned tickHooks = 0;
};

} // namespace zavvo
