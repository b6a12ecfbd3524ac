#pragma once

#include "engine/values/Symbol.h"

#include <optional>
#include <string>
#include <vector>

namespace zavvo {

/// An entry of the library's built-in catalogue of behaviours and effects, made from the declaration of a registered
/// class that names a shelf (`BehaviorDeclaration::shelf`).
struct CatalogueRow {
    std::string id;
    std::string name;
    std::string className;
    /// The flags' names, like "AdditionalFunctionality,MultipleAllowed".
    std::string attributes;
    /// "behavior", or "effects" for an effect.
    std::string assetType;
    std::string category;
    /// Like "Behaviors/b_drag.png".
    std::string icon;
};

/// Shelf by shelf, and on a shelf in order of registration.
std::vector<CatalogueRow> CatalogueRows();

/// The `ZBehavior::BehaviorAttribute` flags that the built-in catalogue gives a behaviour class; nothing for a class
/// that it does not list as a "behavior".
std::optional<unsigned> CatalogueAttributes(Symbol className);

} // namespace zavvo
