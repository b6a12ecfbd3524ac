/*
 * Turns a resource type into a template path and builds nodes from it. PathOf is the base of every
 * other function here, so an undefined or unmapped type throws even from Load, which returns null
 * only when no template is registered under a valid path. LoadMandatory and Instantiate turn the
 * remaining failures into exceptions.
 */
#include "runtime/infra/ResourceInstantiator.h"

#include "engine/scene/Node.h"

#include <stdexcept>

#include <fmt/format.h>

namespace zavvo::ResourceInstantiator {
namespace {

/// In the order of `ResourceType`, after `Undefined`. Each path ends in its type's name.
constexpr std::string_view ResourceMappings[] = {
    "Editor Prefabs/LibraryAssetItem",
    "EditorPrefabs/GUI/EventAngleElement",
    "EditorPrefabs/GUI/EventColorElement",
    "EditorPrefabs/GUI/EventFloatElement",
    "EditorPrefabs/GUI/EventListElement",
    "EditorPrefabs/GUI/EventSliderElement",
    "EditorPrefabs/GUI/EventTextInputElement",
    "EditorPrefabs/GUI/EventToggleElement",
    "EditorPrefabs/GUI/EventVectorElement",
    "EditorPrefabs/GUI/EventRectElement",
    "EditorPrefabs/GUI/EventTwoSlidersElement",
    "EditorPrefabs/GUI/EventTwoAnglesElement",
    "EditorPrefabs/GUI/Spinner",
    "EditorPrefabs/GUI/EventLargeSliderElement",
};

std::string NameOf(ResourceType resourceType) {
    const std::string path = PathOf(resourceType);
    // "EditorPrefabs/GUI/Spinner" gives "Spinner".
    return path.substr(path.rfind('/') + 1);
}

} // namespace

std::string PathOf(ResourceType resourceType) {
    if (resourceType == ResourceType::Undefined)
        throw std::runtime_error("resourceType is undefined.");
    // Undefined has no entry in the table, hence the minus one: value 1 reads entry 0 and value 14
    // the last entry, 13. Value 15 fails the check below, as does a negative one, which wraps to a
    // huge unsigned index.
    const auto index = static_cast<std::size_t>(resourceType) - 1;
    if (index >= std::size(ResourceMappings))
        throw std::runtime_error(fmt::format("Path not found for resource {}", static_cast<int>(resourceType)));
    return std::string(ResourceMappings[index]);
}

const Templates::Builder* Load(ResourceType resourceType) {
    return Templates::Find(PathOf(resourceType));
}

const Templates::Builder& LoadMandatory(ResourceType resourceType) {
    if (const Templates::Builder* builder = Load(resourceType))
        return *builder;
    throw std::runtime_error(
        fmt::format("A required resource '{0}' not found at path '{1}'", NameOf(resourceType), PathOf(resourceType)));
}

Node& Instantiate(ResourceType resourceType, Node* parent) {
    // Called only for its exception, so that a missing template is reported with its name and path
    // before anything is built.
    LoadMandatory(resourceType);
    Node* node = Templates::Instantiate(PathOf(resourceType), parent);
    if (!node || !node->IsAlive())
        throw std::runtime_error("Unable to instantiate resource " + NameOf(resourceType));
    return *node;
}

} // namespace zavvo::ResourceInstantiator
