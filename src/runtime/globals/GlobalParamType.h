/*
 * Maps each kind of user variable to its type name and its behaviour class, with the enum value as
 * the index into a constant table. A new kind needs its enumerator and its row at the same
 * position.
 */
#pragma once

#include "engine/values/Symbol.h"

#include <array>

namespace zavvo {

enum class GlobalParamType { Undefined = -1, Number, Time, Coord, Angle, Text };

struct GlobalParamKind {
    Symbol typeName;
    Symbol className;
};

/// In the order of `GlobalParamType`.
constexpr std::array<GlobalParamKind, 5> ParameterTypes{{
    {"Number", "ZGlobalNumberBehavior"},
    {"Time", "ZGlobalTimeBehavior"},
    {"Coord", "ZGlobalCoordBehavior"},
    {"Angle", "ZGlobalAngleBehavior"},
    {"Text", "ZGlobalStringBehavior"},
}};

/// Empty names for `Undefined`.
constexpr GlobalParamKind KindOf(GlobalParamType type) {
    // `Undefined` is -1, which becomes the largest `std::size_t` and so fails the bounds check
    // instead of indexing the table.
    const auto index = static_cast<std::size_t>(type);
    return index < ParameterTypes.size() ? ParameterTypes[index] : GlobalParamKind();
}

} // namespace zavvo
