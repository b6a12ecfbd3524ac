#include "ui/utilities/WindowResizeListener.h"

#include "engine/render/Camera.h"
#include "platform/files/Settings.h"

namespace zavvo {

Task WindowResizeListener::Watch() {
    for (;;) {
        const Camera* camera = Camera::Main();
        if (!camera) {
            co_await Wait::NextFrame();
            continue;
        }
        if (const float now = camera->Aspect(); std::exchange(aspectRatio, now) != now)
            onWindowResized(now);
        // The window is also resized while a game stands paused.
        co_await Wait::RealSeconds(0.1f);
    }
}

void WindowResizeListener::OnApplicationQuit() {
    Settings::SetInt(WidthKey, 1024);
    Settings::SetInt(HeightKey, 768);
    Settings::SetInt(FullscreenKey, 0);
}

} // namespace zavvo
