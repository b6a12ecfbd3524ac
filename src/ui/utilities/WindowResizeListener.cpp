#include "ui/utilities/WindowResizeListener.h"

#include "engine/render/Camera.h"

namespace zavvo {

Task WindowResizeListener::Watch() {
    for (;;) {
        const Camera* camera = Camera::Main();
        if (!camera) {
            co_await Wait::Until([] { return Camera::Main() != nullptr; });
            continue;
        }
        if (const float now = camera->Aspect(); std::exchange(aspectRatio, now) != now)
            onWindowResized(now);
        // The window is also resized while a game stands paused.
        co_await Wait::RealSeconds(0.1f);
    }
}

} // namespace zavvo
