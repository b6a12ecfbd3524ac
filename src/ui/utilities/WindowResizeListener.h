#pragma once

#include "engine/scene/Event.h"
#include "runtime/infra/Singletons.h"

namespace zavvo {

/// Reports the main camera's aspect ratio, once at the start and then within a tenth of a second of each change.
class WindowResizeListener final : public LocalSingletonBehaviour<WindowResizeListener> {
public:
    /// The settings that say how the window opens at the next start: as it was left when the last run ended.
    static constexpr std::string_view WidthKey = "Screenmanager Resolution Width";
    static constexpr std::string_view HeightKey = "Screenmanager Resolution Height";
    static constexpr std::string_view FullscreenKey = "Screenmanager Is Fullscreen mode";

    float AspectRatio() const { return aspectRatio; }

    Event<float> onWindowResized;

private:
    void OnStart() override { StartTask(Watch()); }
    Task Watch();

    float aspectRatio = 0;
};

} // namespace zavvo
