#pragma once

#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace zavvo {

/// Keeps turning the emitter on its node about the emitter's own axes.
class ParticleSpin final : public Component {
public:
    /// Degrees a second.
    float degreesX = 0;
    float degreesY = 0;
    float degreesZ = 0;

private:
    void OnStart() override {
        system = GetNode().GetComponent<ParticleSystem>();
        GetNode().SetLocalAngle(0);
        if (system)
            system->tilt = glm::mat3(1);
    }

    void OnFrame() override {
        if (system)
            system->tilt *= ParticleSystem::Turned(Vec3(degreesX, degreesY, degreesZ) * Time::Delta());
    }

    Handle<ParticleSystem> system;
};

} // namespace zavvo
