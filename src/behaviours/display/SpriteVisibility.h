#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace zavvo {

/// Tells an object's base behaviour whether a camera sees the picture on this node.
class SpriteVisibility final : public Component {
public:
    bool InCameraViewChanged() const {
        const auto* renderer = GetNode().GetComponent<SpriteRenderer>();
        return renderer && renderer->IsVisible();
    }

    void SetCallback(std::function<bool()>& hook) {
        hook = [self = Handle<SpriteVisibility>(this)] { return self && self->InCameraViewChanged(); };
    }
};

} // namespace zavvo
