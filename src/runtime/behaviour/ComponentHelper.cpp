/*
 * Keeps a process-wide table from class names to factories and declarations. Register fills it,
 * AddComponent looks a name up and runs its factory on a node, and the remaining lookups read the
 * same entries, so a class must be registered before it can be found.
 */
#include "runtime/behaviour/ComponentHelper.h"

#include "runtime/behaviour/NamedTable.h"

namespace zavvo {
namespace {

struct KnownComponent {
    Symbol className;
    ComponentHelper::Factory factory;
    // A pointer to the caller's own declaration and not a copy, so it must stay valid as long as
    // the table.
    const BehaviorDeclaration* declaration;
};

NamedTable<KnownComponent, &KnownComponent::className> _knownComponents;

} // namespace

void ComponentHelper::Register(const BehaviorDeclaration& declaration, Factory factory) {
    _knownComponents.Add({declaration.className, factory, &declaration});
}

ComponentHelper::Factory ComponentHelper::GetComponentTypeByName(Symbol className) {
    const KnownComponent* known = _knownComponents.Find(className);
    return known ? known->factory : nullptr;
}

ZBehavior* ComponentHelper::AddComponent(Node& go, Symbol className) {
    const Factory factory = GetComponentTypeByName(className);
    // A factory returns a reference, so null here can only mean an unknown name.
    return factory ? &factory(go) : nullptr;
}

std::vector<Symbol> ComponentHelper::ClassNames() {
    std::vector<Symbol> names;
    for (const KnownComponent& known : _knownComponents)
        names.push_back(known.className);
    return names;
}

const BehaviorDeclaration* ComponentHelper::DeclarationOf(Symbol className) {
    const KnownComponent* known = _knownComponents.Find(className);
    return known ? known->declaration : nullptr;
}

std::vector<const BehaviorDeclaration*> ComponentHelper::Declarations() {
    std::vector<const BehaviorDeclaration*> declarations;
    for (const KnownComponent& known : _knownComponents)
        declarations.push_back(known.declaration);
    return declarations;
}

} // namespace zavvo
