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
    /// While there are particles, and once more after the last has gone, to clear it away.
    bool Restless() const override;

private:
    Handle<ParticleSystem> system;
    /// Whether there were particles when the render system last asked.
    mutable bool hadParticles = false;
};

} // namespace zavvo
