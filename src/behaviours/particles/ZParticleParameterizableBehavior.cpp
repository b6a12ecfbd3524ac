/*
 * Turns a set of sliders, colours and switches into settings of the effect's root system. Set-up
 * declares the properties and then finds or makes the effect object. Each change goes through the
 * base class first, which forwards it to group members and handles the shared names, and is then
 * written to the root. Only "Looping" also starts the effect.
 */
#include "behaviours/particles/ZParticleParameterizableBehavior.h"

namespace zavvo {

void ZParticleParameterizableBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    AddActive();
    AddOffset(VectorField("lbl_dsp_offset", Vec3(0)));
    AddFlowDirection();
    AddLooping();
    AddSetting("Affected By Gravity", Toggle("lbl_dsp_gravity_part", false), "SetAffectedByGravity",
               "lbl_dsp_set_gravity_part");
    AddSetting("Color", ColorPicker("lbl_dsp_starting_color", DefaultColor), "SetColor", "lbl_dsp_set_starting_color");
    // AddSetting would give the action the property's editor. Here the property has a toggling
    // editor and the action a plain picker, so the two are added separately.
    AddProperty("Ending Color", Editor(ZPropertyGUI::ToggleParticlesColor, "lbl_dsp_ending_color_part", DefaultColor));
    AddAction("SetEndingColor", ColorPicker("lbl_dsp_set_ending_color_part", DefaultColor), Sets("Ending Color"));
    AddSetting("Size Of Particles", Slider("lbl_dsp_starting_size_part", 8.f), "SetSizeOfParticles",
               "lbl_dsp_set_starting_size_part");
    AddSetting("Ending Size Of Particles", Slider("lbl_dsp_ending_size_part", 15.f), "SetEndingSizeOfParticles",
               "lbl_dsp_set_ending_size_part");
    AddSetting("Lifetime Of Particles", Slider("lbl_dsp_lifetime_part", 59.f), "SetLifetimeOfParticles",
               "lbl_dsp_set_lifetime_part");
    AddSetting("Number Of Particles", Slider("lbl_dsp_num_part", 9.f), "SetNumberOfParticles", "lbl_dsp_set_num_part");
    AddSetting("Speed Of Particles", Slider("lbl_dsp_speed_part", 33.f), "SetSpeedOfParticles",
               "lbl_dsp_set_speed_part");
    AddSetting("Emission Arc Size", Slider("lbl_dsp_emission_arc_size", 3.f), "SetEmissionArcSize",
               "lbl_dsp_set_emission_arc_size");
    AddSetting("Glow", Toggle("lbl_dsp_glow_part", false), "SetGlow", "lbl_dsp_set_glow_part");
    AddSortOrder();

    FindOrCreateEffectObject(TemplatePath);
}

void ZParticleParameterizableBehavior::PropertyUpdated(Symbol name) {
    ZParticleBaseBehavior::PropertyUpdated(name);
    // Without a root the value stays in the property and nothing is written.
    if (!RootSystem())
        return;
    ParticleSettings& settings = RootSystem()->settings;
    // A change of the object's layer passes "Depth Index" to every behaviour, which has it or not.
    const Value& value = GetOptional(name);
    // Sliders count in percent, so 50 becomes 0.5.
    const auto share = [&] { return value.ToFloat() / 100; };
    // A value that is not a colour falls back to DefaultColor, and a picked transparency is
    // dropped.
    const auto opaque = [&] { return value.ToColor(DefaultColor).WithAlpha(1); };

    if (name == "Looping") {
        // PlayEffect copies `isLooping` into every system, so it must be set before that call.
        isLooping = value.ToBool();
        // Written here too, because PlayEffect returns early for a disabled behaviour or one that
        // hands over to its members.
        settings.emission.loop = isLooping;
        PlayEffect();
    } else if (name == "Affected By Gravity") {
        // Standard gravity in metres per second squared, pointing down.
        settings.motion.force.y = value.ToBool() ? -9.81f : 0;
    } else if (name == "Color") {
        settings.look.color.First() = opaque();
        // Here the end colour follows in the system only; the "Ending Color" property is not
        // changed.
        if (endingColorSameAsStartingColor)
            settings.look.color.Last() = opaque();
    } else if (name == "Ending Color") {
        settings.look.color.Last() = opaque();
    } else if (name == "Size Of Particles") {
        // The default of 8 gives a starting size of 0.08, and the default ending size of 15 gives
        // 0.15.
        settings.look.size.First() = share();
    } else if (name == "Ending Size Of Particles") {
        settings.look.size.Last() = share();
    } else if (name == "Lifetime Of Particles") {
        settings.start.lifetime = share() * MaxParticleLifeTime;
    } else if (name == "Number Of Particles") {
        settings.emission.rate = share() * MaxParticles;
    } else if (name == "Speed Of Particles") {
        settings.start.speed = share() * MaxParticleSpeed;
    } else if (name == "Emission Arc Size") {
        // The arc is in degrees: the default of 3 gives 3 / 100 * 360 = 10.8.
        settings.shape.arc = share() * 360;
    } else if (name == "Glow") {
        SetRootGlow(value.ToBool());
    }
}

Color ZParticleParameterizableBehavior::GetStartingColor() const {
    // Reads the colour that the system uses, which is opaque once "Color" has been applied, and
    // not the property.
    return RootSystem() ? RootSystem()->settings.look.color.First() : DefaultColor;
}

void ZParticleParameterizableBehavior::SetEndingColorSameAsStartingColor(bool same) {
    endingColorSameAsStartingColor = same;
    // Copies the present starting colour at once; later changes follow through the flag. Switching
    // it off leaves the ending colour as it is.
    if (same)
        SetProperty("Ending Color", GetStartingColor());
}

} // namespace zavvo
