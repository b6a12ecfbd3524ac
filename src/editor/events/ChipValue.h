#pragma once

#include "runtime/events/EventBlock.h"

namespace zavvo {

/// The chips of a row, from left to right. `Behavior` holds a category of the object's conditions or actions.
enum class BlockType { Object, Behavior, Method, Parameter };

/// Objects of a class, as a phrase's target or its parameter.
struct ClassChoice {
    enum Kind {
        /// Every member. Only for a target.
        Any,
        AffectedObject,
        AffectedSelection,
        /// Each member in turn. Only for a parameter.
        Parameter,
    };

    Symbol groupName;
    Kind groupEventType;

    bool operator==(const ClassChoice&) const = default;
};

struct MethodChoice {
    Symbol methodName;
    Symbol behaviorName;

    bool operator==(const MethodChoice&) const = default;
};

/// What a chip holds. An object, a category's name and a parameter are a `Value`; the null value is an empty chip.
using ChipValue = std::variant<Value, ClassChoice, MethodChoice>;

inline bool IsEmpty(const ChipValue& value) {
    return value == ChipValue();
}

ChipValue ReadChip(const EventBlockPhrase& phrase, BlockType chip);
/// Replaces all that the chip stood for. Throws for a kind of value that the chip cannot hold.
void WriteChip(EventBlockPhrase& phrase, BlockType chip, const ChipValue& value);

/// Null for a class without members.
ZObject* FirstOfClass(Symbol className);
/// The object whose behaviours speak for the phrase's target; null when there is none.
ZObject* ReferenceObject(const EventBlockPhrase& phrase);

} // namespace zavvo
