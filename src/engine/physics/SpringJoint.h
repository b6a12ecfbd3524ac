#pragma once

#include "engine/physics/Joint.h"

namespace zavvo {

/// Pulls and pushes its two ends towards a distance. A setting that is negative or not a number counts as 0.
class SpringJoint final : public Joint {
public:
    /// In world units.
    float Distance() const { return distance; }
    void SetDistance(float value) { distance = value; }

    /// Swings a second, whatever the masses.
    float Frequency() const { return frequency; }
    void SetFrequency(float value) { frequency = value; }

    /// 0 swings for ever, 1 comes to rest without swinging.
    float DampingRatio() const { return dampingRatio; }
    void SetDampingRatio(float value) { dampingRatio = value; }

private:
    float distance = 0;
    float frequency = 1;
    float dampingRatio = 0;
};

} // namespace zavvo
