#pragma once

#include "engine/render/Renderer.h"

namespace zavvo {

class ParticleSystem;

/// Shows the particles of a system, all in one batch, with its material's texture and blending.
class ParticleRenderer final : public Renderer {
public:
    explicit ParticleRenderer(ParticleSystem& system);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    Handle<ParticleSystem> system;
};

} // namespace zavvo
