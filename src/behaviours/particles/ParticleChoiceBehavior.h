#pragma once

#include "behaviours/particles/ZParticleBaseBehavior.h"

namespace zavvo {

struct NamedEffect {
    /// As saved games spell it.
    std::string_view prettyName;
    std::string_view templatePath;
};

/// An effect that the user picks from a list by "Effect", and can fire with an action or by pressing it in the editor.
class ParticleChoiceBehavior : public ZParticleBaseBehavior {
protected:
    /// `effects` must outlive the behaviour. The first is the default.
    explicit ParticleChoiceBehavior(std::span<const NamedEffect> effects) : effects(effects) {}

    void AddRunEffect();
    void AddEffectChoice();
    /// The last step of a member's set-up.
    void CreateFirstEffect();

    /// The template that the properties ask for; empty for a name that is not in the list.
    virtual std::string ChosenTemplate() const { return TemplateOf(Get("Effect").ToText()); }
    std::string TemplateOf(std::string_view prettyName) const;
    /// Replaces the effect object if it is not the chosen one, and answers whether there is a new one. That one is
    /// placed, sorted and sized, and not yet playing.
    bool ShowChosenEffect();

    void OnMessage(Symbol message, const Value& argument) override;

private:
    void OnEnable() override;
    void OnDisable() override { RestartParticleSystem(); }

    std::span<const NamedEffect> effects;
    std::string shownTemplate;
};

} // namespace zavvo
