#include "runtime/behaviour/ComponentHelper.h"

#include "runtime/behaviour/NamedTable.h"

namespace zavvo {
namespace {

struct KnownComponent {
    Symbol className;
    ComponentHelper::Factory factory;
};

NamedTable<KnownComponent, &KnownComponent::className> _knownComponents;

} // namespace

void ComponentHelper::Register(Symbol className, Factory factory) {
    _knownComponents.Add({className, factory});
}

ComponentHelper::Factory ComponentHelper::GetComponentTypeByName(Symbol className) {
    const KnownComponent* known = _knownComponents.Find(className);
    return known ? known->factory : nullptr;
}

ZBehavior* ComponentHelper::AddComponent(Node& go, Symbol className) {
    const Factory factory = GetComponentTypeByName(className);
    return factory ? &factory(go) : nullptr;
}

std::vector<Symbol> ComponentHelper::ClassNames() {
    std::vector<Symbol> names;
    for (const KnownComponent& known : _knownComponents)
        names.push_back(known.className);
    return names;
}

} // namespace zavvo
