#pragma once

#include "engine/render/Screen.h"
#include "runtime/scene/CanvasScaler.h"

namespace zavvo {

/// Chooses between the layout for tablets, which desktops use too, and the one for phones.
class ScreenModeSwitcher final : public Component {
public:
    static constexpr float MinInchForTablets = 7;

    void UpdateScreenMode();

    bool IsTablet() const { return inch >= MinInchForTablets; }
    /// The screen's diagonal; infinite where its density is unknown.
    float Inch() const { return inch; }
    ScreenOrientation Orientation() const { return orientation; }
    bool IsInited() const { return inited; }

    bool shouldInitFromStart = true;
    Handle<CanvasScaler> scaler;
    bool forceLandscape = false;
    Vec2 landReferenceResolution{2048, 1536};

private:
    void OnStart() override;

    float inch = 0;
    ScreenOrientation orientation = ScreenOrientation::Landscape;
    bool inited = false;
};

} // namespace zavvo
