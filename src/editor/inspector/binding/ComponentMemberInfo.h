#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Value.h"

namespace zavvo {

/// A member of a class of components that a binding can read and write by name.
struct MemberAccessor {
    enum class Type { Number, Text };

    std::string_view name;
    Type type;
    bool (*belongsTo)(Component&);
    Value (*get)(Component&);
    /// Converts the value to `type`.
    void (*set)(Component&, const Value&);
};

/// Reads, writes and watches one member of one component.
class ObservableProperty {
public:
    ObservableProperty(Component& target, const MemberAccessor& member)
        : target(&target), member(&member), lastValue(member.get(target)) {}

    MemberAccessor::Type PropertyType() const { return member->type; }
    bool IsAlive() const { return target != nullptr; }
    Value Get() const { return member->get(*target); }
    void Set(const Value& value);
    /// Since the last `Set` or `ClearChangedFlag`.
    bool HasChanged();
    void ClearChangedFlag();

private:
    Handle<Component> target;
    const MemberAccessor* member;
    Value lastValue;
    bool hasChanged = false;
};

/// Names a member of a component.
struct ComponentMemberInfo {
    bool IsValid() const;
    /// These two throw `std::invalid_argument` unless it is valid.
    MemberAccessor::Type GetMemberType() const { return GetProperty().PropertyType(); }
    ObservableProperty GetProperty() const;
    std::string ToString() const;

    Handle<zavvo::Component> Component;
    std::string MemberName;
};

} // namespace zavvo
