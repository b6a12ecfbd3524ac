#pragma once

#include "engine/particles/ParticleSystem.h"

#include <string>

namespace zavvo {

/// While its node is active, sets off firework bursts around it. They stand at the top of the scene, and so stay where
/// they went off.
class ParticleLooping final : public Component {
public:
    /// A template's path.
    std::string burstTemplate;
    /// Seconds. The time between bursts is drawn once for each activation.
    float intervalMin = 1;
    float intervalMax = 1;
    /// How far a burst may lie from the node along each axis, in world units.
    float positionFactor = 0;
    /// Seconds that a burst's node lasts.
    float killtime = 1;

private:
    void OnEnable() override { interval.reset(); }
    /// The first burst waits for this, so that it goes off where a new object or clone has been put.
    void OnLateFrame() override;
    FrameOrder Order() const override { return FrameOrder::Presentation; }
    void Burst();

    Random random{ParticleSystem::NextSeed()};
    std::optional<float> interval;
    float untilNext = 0;
};

} // namespace zavvo
