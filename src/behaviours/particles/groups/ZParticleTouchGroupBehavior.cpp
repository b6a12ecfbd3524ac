/*
 * Offers touch effects, each chosen by a shape and a colour that together name one template. A
 * change of either setting runs UpdateEffect, which asks HasChoice whether both are set and shows
 * the effect that ChosenTemplate names.
 */
#include "behaviours/particles/groups/ZParticleTouchGroupBehavior.h"

#include "engine/render/Renderer.h"

namespace zavvo {
namespace {

/// A colour's name completes each path.
constexpr NamedEffect Shapes[] = {
    {"CircleA", "Effects/CircleA_"},   {"CircleB", "Effects/CircleB_"}, {"Diamond", "Effects/Diamond_"},
    {"Glitter", "Effects/Glitter_"},   {"Leaf", "Effects/Leaf_"},       {"Pentagon", "Effects/Pentagon_"},
    {"Shine", "Effects/Shine_"},       {"Square", "Effects/Square_"},   {"Star", "Effects/Star_"},
    {"Triangle", "Effects/Triangle_"},
};

// The names are the ends of template paths as well as the choices shown, so they must match the
// registered templates letter for letter. The first one is the initial colour.
constexpr std::array<std::string_view, 4> Colors{"Blue", "Green", "Red", "Yellow"};

} // namespace

ZParticleTouchGroupBehavior::ZParticleTouchGroupBehavior() : ParticleRepeatingGroupBehavior(Shapes) {}

void ZParticleTouchGroupBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    AddFrame();
    AddSetting("Color", Choice("lbl_dsp_color", TextList(Colors.begin(), Colors.end()), Colors.front()),
               "SetWhichColor", "lbl_dsp_set_color");
    AddSize();
    AddFrequency();
    AddSortOrder();

    CreateFirstEffect();
}

// A colour is part of the template's path and not a tint, so a new one needs another effect
// object.
void ZParticleTouchGroupBehavior::PropertyUpdated(Symbol name) {
    ParticleRepeatingGroupBehavior::PropertyUpdated(name);
    if (name == "Color")
        UpdateEffect();
}

void ZParticleTouchGroupBehavior::RuntimeToggledLogic() {
    // Touches only the renderer on the effect's top node, not those of its children, and comes
    // before the base class stops or switches the effect.
    if (auto* renderer = effectObject ? effectObject->GetComponent<Renderer>() : nullptr)
        renderer->SetEnabled(false);
    ParticleRepeatingGroupBehavior::RuntimeToggledLogic();
}

bool ZParticleTouchGroupBehavior::HasChoice() const {
    return !Get("Effect").ToText().empty() && !Get("Color").ToText().empty();
}

std::string ZParticleTouchGroupBehavior::ChosenTemplate() const {
    const std::string shape = TemplateOf(Get("Effect").ToText());
    const std::string color = Get("Color").ToText();
    // "Star" and "Red" give "Effects/Star_Red". An unknown shape or colour gives an empty path,
    // never half of one.
    return shape.empty() || std::ranges::count(Colors, color) == 0 ? std::string() : shape + color;
}

} // namespace zavvo
