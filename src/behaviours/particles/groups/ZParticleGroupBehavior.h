#pragma once

#include "behaviours/particles/ZParticleChoiceBehavior.h"

namespace zavvo {

/// The frame of the five collections of stock effects, each of which can loop or play once. After Stop they rest.
class ZParticleGroupBehavior : public ZParticleChoiceBehavior {
public:
    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

protected:
    using ZParticleChoiceBehavior::ZParticleChoiceBehavior;

    /// The entries that most members begin with, from "Active" to "Effect".
    void AddFrame();
    /// Shows the chosen effect and plays it.
    void UpdateEffect();
    /// Gives a new effect object the member's own settings.
    virtual void EffectSwitched() {}

private:
    virtual bool HasChoice() const { return !Get("Effect").IsNull(); }
};

} // namespace zavvo
