/*
 * Demangles a type's name and cuts off its namespaces.
 */
#include "engine/scene/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace zavvo {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search goes back from the first '<', so that scopes inside template arguments do not
    // count: a::B<c::D> becomes B<c::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

} // namespace zavvo
