/*
 * Lets bindings reach members of components by name, through a fixed table of getters and setters.
 * `ComponentMemberInfo` looks its name and component up in the table, and `GetProperty` pairs the
 * entry found with the component. The resulting `ObservableProperty` detects changes by comparing
 * the current value with the last one it remembered.
 */
#include "editor/inspector/binding/ComponentMemberInfo.h"

#include "editor/inspector/widgets/PropertyInputField.h"
#include "engine/scene/TypeName.h"
#include "runtime/behaviour/ZBaseBehavior.h"

namespace zavvo {
namespace {

// The getter's return type picks the kind: `float` makes a number, anything else is treated as
// text. `get` and `set` cast without a check, so `belongsTo` has to have accepted the component
// first.
template <class Class, auto Getter, auto Setter> constexpr MemberAccessor Accessor(std::string_view name) {
    constexpr bool IsNumber = std::same_as<std::invoke_result_t<decltype(Getter), Class>, float>;
    return {name, IsNumber ? MemberAccessor::Type::Number : MemberAccessor::Type::Text,
            [](Component& component) { return Cast<Class>(&component) != nullptr; },
            [](Component& component) { return Value((static_cast<Class&>(component).*Getter)()); },
            [](Component& component, const Value& value) {
                if constexpr (IsNumber) {
                    // A value that holds no number leaves the member unchanged.
                    if (const std::optional<float> number = value.TryFloat())
                        (static_cast<Class&>(component).*Setter)(*number);
                } else {
                    (static_cast<Class&>(component).*Setter)(value.ToText());
                }
            }};
}

using Base = ZBaseBehavior;

// Only members listed here can be bound. Names are compared exactly, including case.
constexpr MemberAccessor Accessors[] = {
    Accessor<Base, &Base::PositionX, &Base::SetPositionX>("PositionX"),
    Accessor<Base, &Base::PositionY, &Base::SetPositionY>("PositionY"),
    Accessor<Base, &Base::PositionZ, &Base::SetPositionZ>("PositionZ"),
    Accessor<Base, &Base::ScaleX, &Base::SetScaleX>("ScaleX"),
    Accessor<Base, &Base::ScaleY, &Base::SetScaleY>("ScaleY"),
    Accessor<Base, &Base::Rotation, &Base::SetRotation>("Rotation"),
    Accessor<PropertyInputField, &PropertyInputField::Text, &PropertyInputField::SetText>("text"),
};

const MemberAccessor* Find(const ComponentMemberInfo& info) {
    for (const MemberAccessor& accessor : Accessors) {
        // A missing component matches no entry, so the result is null, as it is for an unknown
        // name.
        if (info.Component && accessor.name == info.MemberName && accessor.belongsTo(*info.Component))
            return &accessor;
    }
    return nullptr;
}

} // namespace

void ObservableProperty::Set(const Value& value) {
    member->set(*target, value);
    // Remembers what the getter returns after the write, so a setter that adjusts the value does
    // not look like a later change.
    ClearChangedFlag();
}

bool ObservableProperty::HasChanged() {
    // The flag sticks: if a member goes from 1 to 2, is checked, and goes back to 1, it still
    // counts as changed until the flag is cleared.
    hasChanged = hasChanged || Get() != lastValue;
    return hasChanged;
}

void ObservableProperty::ClearChangedFlag() {
    hasChanged = false;
    lastValue = Get();
}

bool ComponentMemberInfo::IsValid() const {
    return Find(*this) != nullptr;
}

ObservableProperty ComponentMemberInfo::GetProperty() const {
    const MemberAccessor* accessor = Find(*this);
    if (!accessor)
        throw std::invalid_argument("Member not found: " + ToString());
    return {*Component, *accessor};
}

std::string ComponentMemberInfo::ToString() const {
    // `zavvo::` is needed because the field `Component` hides the type of that name. `typeid` on
    // the dereferenced pointer names the actual class.
    const zavvo::Component* component = Component;
    return fmt::format("{0}.{1}", component ? TypeName(typeid(*component)) : "[Missing ComponentType]",
                       MemberName.empty() ? "[Missing MemberName]" : MemberName);
}

} // namespace zavvo
