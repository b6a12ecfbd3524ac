#pragma once

#include "behaviours/particles/ParticleChoiceBehavior.h"

namespace zavvo {

/// The frame of the five collections of stock effects, each of which can loop or play once. After Stop they rest.
class ParticleGroupBehavior : public ParticleChoiceBehavior {
public:
    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

protected:
    using ParticleChoiceBehavior::ParticleChoiceBehavior;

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
