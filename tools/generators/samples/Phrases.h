#pragma once

#include "platform/Json.h"
#include "runtime/behaviour/ZProperty.h"

namespace zavvo {

/// A recipe's value, as the kind that this property, condition or action takes.
Value ReadValue(const Json& given, const ZProperty& descriptor);

/// Adds a sentence to the open scene, from conditions joined by " & " or " | " and actions joined by "; ".
void AddSentence(const std::string& name, std::string_view conditions, std::string_view actions);

} // namespace zavvo
