#pragma once

#include "runtime/ports/Port.h"

#include <string>

namespace zavvo {

/// Where background images come from.
class BackgroundPort : public Port<BackgroundPort> {
public:
    /// Loads the asset's full image and then hands it to the scene view's `SetBackgroundImage`.
    virtual void GetBackground(const std::string& /*assetUuid*/) {}
};

} // namespace zavvo
