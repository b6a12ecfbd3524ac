/*
 * Builds a preset's property list from its flags and carries later changes over to the effect
 * object. BehaviorSetup runs first and ends by finding or making that object from the preset's
 * template. PropertyUpdated then lets the base class deal with the shared names before it handles
 * the ones that belong to presets. The effect object or its root system can be null, so the steps
 * that write to them check first.
 */
#include "behaviours/particles/ParticlePresetBehavior.h"

namespace zavvo {

using enum ParticlePreset::Setting;

void ParticlePresetBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();
    // ScaleParticles multiplies by this, so it has to be in place before a "Size" is applied.
    sizeScale = preset.sizeScale;

    AddActive();
    if (preset.settings & Offset)
        AddOffset();
    if (preset.settings & CoarseOffset)
        AddOffset(VectorField("lbl_dsp_offset", Vec3(0)));
    if (preset.settings & FlowDirection)
        AddFlowDirection();
    // Both flags give the same "Width" property; UpdateWidth decides which scale it drives.
    if (preset.settings & (Width | ShapeWidth))
        AddSetting("Width", Slider("lbl_dsp_width", 8.f), "SetWidth", "lbl_dsp_set_width");
    if (preset.settings & StartColor)
        AddSetting("Color", ColorPicker("lbl_dsp_color", Color::White()), "SetColor", "lbl_dsp_set_color");
    if (preset.settings & NumberOfParticles)
        AddSetting("Number Of Particles", Slider("lbl_dsp_num_part", 50.f), "SetNumberOfParticles",
                   "lbl_dsp_set_num_part");
    if (preset.settings & Glow)
        AddProperty("Glow", Toggle("lbl_dsp_glow", false));
    if (preset.settings & Size)
        AddSize();
    AddSortOrder();

    FindOrCreateEffectObject(preset.templatePath);
    // This comes after creation, because CreateEffectObject gives the whole tree the object's own
    // layer.
    if (effectObject && preset.keepsTemplateLayer)
        effectObject->SetLayerRecursively(0);
}

void ParticlePresetBehavior::PropertyUpdated(Symbol name) {
    ZParticleBaseBehavior::PropertyUpdated(name);
    ParticleSystem* root = RootSystem();
    // "Number Of Particles" is a percentage of MaxParticles: 50 gives 50 / 100 * 300 = 150 a
    // second.
    if (name == "Width")
        UpdateWidth();
    else if (name == "Color" && root)
        root->settings.start.colors = {Get(name).ToColor()};
    else if (name == "Number Of Particles" && root)
        root->settings.emission.rate = Get(name).ToFloat() / 100 * MaxParticles;
    else if (name == "Glow")
        SetRootGlow(Get(name).ToBool());
}

void ParticlePresetBehavior::ResetFlowDirection() {
    if (!effectObject)
        return;
    // The templates emit along their z axis. The tilt lays that into the screen, pointing down.
    const glm::mat3 tilt = ParticleSystem::Turned({90, 0, 0});
    ForEachSystem([&](ParticleSystem& system) { system.tilt = tilt; });
    // At a local angle of 0 the flow points down, so the default direction of 90 becomes 180 and
    // points up.
    effectObject->SetLocalAngle(Get("Flow Direction").ToFloat() + 90);
}

void ParticlePresetBehavior::UpdateWidth() {
    // With a sliderMultiplier of 50, a "Width" of 8 gives 8 / 1000 * 50 = 0.4. A preset with
    // either width flag needs a multiplier of its own, since the default of 0 makes the scale 0.
    const float scale = Get("Width").ToFloat() / 1000 * preset.sliderMultiplier;
    if (preset.settings & ShapeWidth) {
        if (ParticleSystem* root = RootSystem())
            root->settings.shape.scale.x = scale;
    } else if (effectObject) {
        const Vec3 before = effectObject->LocalScale();
        effectObject->SetLocalScale({scale, before.y, before.z});
    }
}

} // namespace zavvo
