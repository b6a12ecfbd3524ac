#pragma once

#include "behaviours/particles/ZParticleBaseBehavior.h"

namespace zavvo {

/// One behaviour class with a fixed look, and the few settings that suit it.
struct ParticlePreset {
    enum Setting : unsigned {
        Offset = 1 << 0,
        /// With the editor's ordinary steps.
        CoarseOffset = 1 << 1,
        FlowDirection = 1 << 2,
        /// Scales the effect object across the flow.
        Width = 1 << 3,
        /// Scales the root's shape instead, in an effect whose object "Size" scales.
        ShapeWidth = 1 << 4,
        StartColor = 1 << 5,
        NumberOfParticles = 1 << 6,
        Glow = 1 << 7,
        Size = 1 << 8,
    };

    /// Its kind is `BehaviorKind::Effect`.
    BehaviorDeclaration declaration;
    std::string_view templatePath;
    unsigned settings;
    float sizeScale = 0.1f;
    /// The x scale at a "Width" of 1000.
    float sliderMultiplier = 0;
    /// Weather falls in the scene even from an object of the interface.
    bool keepsTemplateLayer = false;
};

/// Fire, smoke, steam, rocket fire, the star trail, snow and rain.
class ParticlePresetBehavior : public ZParticleBaseBehavior {
public:
    /// `preset` must outlive the behaviour.
    explicit ParticlePresetBehavior(const ParticlePreset& preset) : preset(preset) { Declare(preset.declaration); }

    void PropertyUpdated(Symbol name) override;

private:
    /// Particles a second at a "Number Of Particles" of 100.
    static constexpr float MaxParticles = 300;

    void BehaviorSetup() override;
    void ResetFlowDirection() override;
    void UpdateWidth();

    const ParticlePreset& preset;
};

} // namespace zavvo
