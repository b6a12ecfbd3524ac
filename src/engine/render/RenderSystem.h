#pragma once

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <optional>

namespace zavvo {

class Camera;
class Renderer;
struct Picture;

/// Knows every camera and renderer, and turns what they show into a `Picture` when asked to.
class RenderSystem final : public EngineSystem {
public:
    static RenderSystem& Current() { return Engine::Get<RenderSystem>(); }

    /// What a picture of the screen was recorded from, as far as a change of it can be told without recording again.
    struct Sources {
        std::uint64_t renderers = 0;
        std::uint64_t poses = 0;
        std::uint64_t layers = 0;
        std::uint64_t switches = 0;
        std::uint64_t textures = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Sources&) const = default;
    };

    /// Replaces `picture` with what the screen's cameras see, fitted to a size in pixels.
    void Record(Picture& picture, int width, int height);
    /// The same, unless nothing that `picture` was recorded from, the last time that `sources` was given, can have
    /// changed since and no restless renderer is switched on. Returns whether it recorded.
    bool RecordIfChanged(Picture& picture, int width, int height, std::optional<Sources>& sources);
    void Record(Picture& picture, int width, int height, const Camera& camera);

    /// Raised in each frame at the moment to record it.
    Event<> presenting;

    /// From the next picture on, while `holder` lives and until it is replaced by null, the screen goes on showing that
    /// picture. A paused game need not be seen moving, and each new picture costs as much as the whole window to draw.
    void HoldPicture(Component* holder) { pictureHolder = holder, holdBegins = true; }
    /// For those who present the picture, in the handlers of `presenting`.
    bool PictureHeld() const { return pictureHolder != nullptr && !holdBegins; }

private:
    friend class Camera;
    friend class Renderer;

    struct Placed {
        /// The sorting layer above the sorting order.
        std::int64_t order;
        float nearness;
        std::uint64_t age;
        Renderer* renderer;

        bool operator<(const Placed& other) const {
            return std::tie(order, nearness, age) < std::tie(other.order, other.nearness, other.age);
        }
    };

    void Present() override;
    void AddPass(Picture& picture, int width, int height, const Camera& camera);
    Sources Now(int width, int height) const;
    /// Counted where a renderer or a camera changes, and where one comes or goes.
    void Changed() { ++changes; }

    std::vector<Camera*> cameras;
    /// In no order, switched on or not.
    std::vector<Renderer*> renderers;
    std::vector<Handle<Renderer>> watched;
    std::vector<Placed> inView;
    Handle<Component> pictureHolder;
    bool holdBegins = false;
    std::uint64_t changes = 0;
};

} // namespace zavvo
