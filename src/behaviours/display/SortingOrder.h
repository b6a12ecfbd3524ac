#pragma once

#include "runtime/behaviour/ZBaseBehavior.h"

namespace zavvo {

/// What a "Depth Index" comes to on this object: 0 to 100, or far behind that on the "Background" layer.
inline int SortingOrderFor(int depthIndex, const Node& object) {
    const auto* base = object.GetComponent<ZBaseBehavior>();
    const std::string* layer = base ? base->Get("Layer").As<std::string>() : nullptr;
    return std::clamp(depthIndex, 0, 100) - (layer && *layer == "Background" ? 1000 : 0);
}

} // namespace zavvo
