/*
 * Measures the screen's diagonal, then requests an orientation by it and fits the canvas scaler to
 * tablets.
 */
#include "ui/utilities/ScreenModeSwitcher.h"

#include "platform/system/Device.h"

namespace zavvo {

void ScreenModeSwitcher::OnStart() {
    if (shouldInitFromStart) {
        UpdateScreenMode();
        inited = true;
    }
}

void ScreenModeSwitcher::UpdateScreenMode() {
    const float density = Device::Current().dotsPerInch;
    // Comes first, as IsTablet reads it: 2048 by 1536 at 320 dots per inch gives 2560 / 320 = 8, a
    // tablet.
    inch = density > 0 ? glm::length(Screen::Size()) / density : std::numeric_limits<float>::infinity();
    orientation = IsTablet() || forceLandscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    Screen::RequestOrientation(orientation);
    if (IsTablet() && scaler) {
        scaler->matchWidthOrHeight = 1;
        scaler->referenceResolution = landReferenceResolution;
    }
}

} // namespace zavvo
