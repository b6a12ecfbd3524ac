#pragma once

#include "runtime/behaviour/ZObject.h"

namespace zavvo {

/// Pairs the behaviours of an original, be it a saved or a live object, with those of the object that is made after
/// it. No behaviour is handed out twice, so two of one name stay two.
class BehaviorMatcher {
public:
    /// `names` are those of all the original's behaviours.
    BehaviorMatcher(ZObject& object, std::vector<Symbol> names) : object(object), names(std::move(names)) {}
    BehaviorMatcher(ZObject& copy, const std::vector<ZBehavior*>& originals);

    /// The next behaviour of that name, or else one of that class that is still waiting for its name. Null for none.
    ZBehavior* Find(Symbol name, Symbol className);
    /// Null when the class is unknown, or allows no second behaviour.
    ZBehavior* FindOrAdd(Symbol name, Symbol className);

private:
    ZBehavior* Take(ZBehavior* behavior, Symbol name);

    ZObject& object;
    std::vector<Symbol> names;
    std::vector<const ZBehavior*> taken;
};

} // namespace zavvo
