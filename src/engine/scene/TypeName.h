#pragma once

#include <string>
#include <typeinfo>

namespace zavvo {

/// The name of a class as the source spells it, with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace zavvo
