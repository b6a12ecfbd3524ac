#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"

namespace zavvo {

class ScreenshotHelper final : public Component {
public:
    /// What the main camera sees, as a PNG file; empty without a camera or a display.
    std::string TakeScreenshot() const {
        const auto shot = Camera::Main() ? Screenshot::Of(*Camera::Main(), swidth, sheight) : std::nullopt;
        return shot ? shot->EncodePng() : std::string();
    }

    int swidth = 320;
    int sheight = 240;
};

} // namespace zavvo
