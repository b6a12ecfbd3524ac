#pragma once

#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// A text field may leave its caret at the end of what was typed.
inline std::string_view WithoutCaret(std::string_view typed) {
    return TrimEnd(typed, "|");
}

/// Stores a property that holds the text of a number as that number. Other text stays, and reads as 0.
inline void ConvertTypedNumber(ZBehavior& behavior, Symbol property) {
    const std::string* text = behavior.Get(property).As<std::string>();
    if (const std::optional<float> number = text ? ParseFloat(WithoutCaret(*text)) : std::nullopt)
        behavior.SetProperty(property, *number);
}

} // namespace zavvo
