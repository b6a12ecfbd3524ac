#pragma once

#include "engine/resources/Templates.h"

namespace zavvo {

enum class ResourceType {
    Undefined,
    LibraryAssetItem,
    EventAngleElement,
    EventColorElement,
    EventFloatElement,
    EventListElement,
    EventSliderElement,
    EventTextInputElement,
    EventToggleElement,
    EventVectorElement,
    EventRectElement,
    EventTwoSlidersElement,
    EventTwoAnglesElement,
    Spinner,
    EventLargeSliderElement,
};

/// The editor's templates, by type. Everything here throws `std::runtime_error` for a type that has no path.
namespace ResourceInstantiator {

/// Where the type's template is registered with `Templates`.
std::string PathOf(ResourceType resourceType);

/// Null when nothing is registered there.
const Templates::Builder* Load(ResourceType resourceType);
/// These two also throw when nothing is.
const Templates::Builder& LoadMandatory(ResourceType resourceType);
Node& Instantiate(ResourceType resourceType, Node* parent = nullptr);

} // namespace ResourceInstantiator
} // namespace zavvo
