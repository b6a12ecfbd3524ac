/*
 * Offers several effects by name and replaces the effect object when the choice changes. The
 * chosen name leads to a template path, and shownTemplate remembers the path behind the present
 * object, so that ShowChosenEffect can tell a real change from a repeated one.
 */
#include "behaviours/particles/ParticleChoiceBehavior.h"

namespace zavvo {

void ParticleChoiceBehavior::AddRunEffect() {
    AddAction("RunEffect", Plain("lbl_dsp_run_effect"), &ZParticleBaseBehavior::RunEffect);
}

void ParticleChoiceBehavior::AddEffectChoice() {
    TextList prettyNames;
    for (const NamedEffect& effect : effects)
        prettyNames.emplace_back(effect.prettyName);
    // The first effect is the default, so the list must not be empty.
    AddSetting("Effect", Choice("lbl_dsp_effect", std::move(prettyNames), effects.front().prettyName),
               "SetWhichParticle", "lbl_dsp_set_effect");
}

void ParticleChoiceBehavior::CreateFirstEffect() {
    shownTemplate = ChosenTemplate();
    FindOrCreateEffectObject(shownTemplate);
}

// An unknown name gives an empty path instead of an error.
std::string ParticleChoiceBehavior::TemplateOf(std::string_view prettyName) const {
    const auto found = std::ranges::find(effects, prettyName, &NamedEffect::prettyName);
    return found == effects.end() ? std::string() : std::string(found->templatePath);
}

bool ParticleChoiceBehavior::ShowChosenEffect() {
    std::string chosen = ChosenTemplate();
    if (chosen == shownTemplate)
        return false;
    shownTemplate = std::move(chosen);
    DoDestroyImmediate(effectObject.Get());
    CreateEffectObject(shownTemplate);
    // The new object comes fresh from its template, so sorting and size have to be applied again.
    UpdateSortOrderFromSprite();
    UpdateSize();
    return effectObject != nullptr;
}

void ParticleChoiceBehavior::OnMessage(Symbol message, const Value& argument) {
    ZParticleBaseBehavior::OnMessage(message, argument);
    if (message == "OnPress" && argument.ToBool() && !behaviorRunning)
        RunEffect();
}

void ParticleChoiceBehavior::OnEnable() {
    // "Active" switches only the root, so a clone from the pool would otherwise never show the rest.
    ForEachSystem([&](ParticleSystem& system) {
        if (&system != RootSystem())
            system.settings.emission.enabled = true;
    });
}

} // namespace zavvo
