#pragma once

#include "engine/values/Symbol.h"

#include <optional>

namespace zavvo {

/// The `ZBehavior::BehaviorAttribute` flags that the built-in catalogue gives a behaviour class; nothing for a class
/// that it does not list as a "behavior".
std::optional<unsigned> CatalogueAttributes(Symbol className);

} // namespace zavvo
