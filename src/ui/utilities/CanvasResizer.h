#pragma once

#include "engine/render/Screen.h"
#include "engine/values/Numbers.h"
#include "runtime/scene/CanvasScaler.h"

namespace zavvo {

/// Gives a canvas more room, instead of larger content, as the screen grows taller.
class CanvasResizer final : public Component {
public:
    explicit CanvasResizer(CanvasScaler& scaler) : scaler(&scaler) {}

    /// Told each new height and its coefficient.
    std::function<void(const std::string&)> log;

private:
    static constexpr float MinimumHeight = 600;

    void OnStart() override { target = scaler->referenceResolution; }
    void OnFrame() override {
        if (std::exchange(lastHeight, Screen::Height()) == Screen::Height())
            return;
        const float coefficient = std::max(1.f, static_cast<float>(lastHeight) / MinimumHeight);
        scaler->referenceResolution = {target.x, target.y * coefficient};
        if (log)
            log("height = " + std::to_string(lastHeight) + "\n coeff = " + FormatFloat(coefficient));
    }

    Handle<CanvasScaler> scaler;
    Vec2 target{0};
    int lastHeight = 0;
};

} // namespace zavvo
