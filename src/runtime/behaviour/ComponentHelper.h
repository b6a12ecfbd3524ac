#pragma once

#include "engine/scene/Node.h"
#include "runtime/behaviour/BehaviorDeclaration.h"

#include <vector>

namespace zavvo {

class ZBehavior;

/// Creates behaviours from their class names. Only registered classes can be made, whatever a document asks for. Each
/// folder of behaviours registers its own in one function; registrations last for the life of the process.
class ComponentHelper {
public:
    using Factory = ZBehavior& (*)(Node&);

    /// Under the name that `T::Declaration` gives. The first registration of a name keeps it.
    template <class T> static void Register() {
        Register(T::Declaration, [](Node& node) -> ZBehavior& { return node.AddComponent<T>(); });
    }
    /// `declaration` outlives the process, and is the one that the factory's behaviour declares.
    static void Register(const BehaviorDeclaration& declaration, Factory factory);

    /// Null for a name that is not registered.
    static Factory GetComponentTypeByName(Symbol className);
    /// The new behaviour, set up; null for a name that is not registered.
    static ZBehavior* AddComponent(Node& go, Symbol className);
    /// In order of registration.
    static std::vector<Symbol> ClassNames();
    /// Null for a name that is not registered.
    static const BehaviorDeclaration* DeclarationOf(Symbol className);
    /// In order of registration.
    static std::vector<const BehaviorDeclaration*> Declarations();
};

} // namespace zavvo
