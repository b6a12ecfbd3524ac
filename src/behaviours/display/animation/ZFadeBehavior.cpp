/*
 * Fades what is drawn on an object by noting its renderers with their colours and blending the
 * alpha from there to one target. FadeIn, FadeOut and the start settings all end in FadeToOpacity,
 * which fills `parts` and starts the animation; ShowStep then paints from `parts`. The noted
 * colours stay fixed during a fade, so each step is worked out from the start and not from the
 * step before.
 */
#include "behaviours/display/animation/ZFadeBehavior.h"

#include "behaviours/display/animation/Easing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/widgets/ImageWidget.h"

namespace zavvo {

void ZFadeBehavior::BehaviorSetup() {
    Identify();

    AddProperty("Transition", Choice("lbl_dsp_transition", {"Fade In", "Fade Out", "Fade To Opacity"}, "Fade In"));
    AddProperty("Swing", Toggle("lbl_dsp_swing", false));
    AddProperty("Fade To", Slider("lbl_dsp_fade_to", 0.f));
    AddProperty("Speed", Slider("lbl_dsp_duration", 0.5f).Range(0.25f, 3).Step(0.25f).Units("s"));
    AddProperty("Fade on start", Toggle("lbl_dsp_fade_start", true));

    AddAction("FadeToOpacity", Slider("lbl_dsp_fade_to_opacity", 0.5f).Range(0, 1).Step(0.01f).Percent(),
              &ZFadeBehavior::FadeToOpacity);
    AddAction("FadeIn", Plain("lbl_dsp_fade_in"), &ZFadeBehavior::FadeIn);
    AddAction("FadeOut", Plain("lbl_dsp_fade_out"), &ZFadeBehavior::FadeOut);
    AddProgressConditions();
}

void ZFadeBehavior::Part::Paint(float topAlpha, float bottomAlpha) const {
    if (auto* sprite = Cast<SpriteRenderer>(renderer.Get()))
        sprite->SetColor(top.WithAlpha(topAlpha));
    else if (auto* image = Cast<ImageWidget>(renderer.Get()))
        image->SetColor(top.WithAlpha(topAlpha));
    else if (auto* text = Cast<TextRenderer>(renderer.Get()))
        text->SetGradient(top.WithAlpha(topAlpha), bottom.WithAlpha(bottomAlpha));
}

std::vector<ZFadeBehavior::Part> ZFadeBehavior::FindParts() const {
    std::vector<Part> found;
    for (Renderer* renderer : GetNode().GetComponentsInTree<Renderer>()) {
        // A renderer that is inactive at this moment stays out of the whole fade, even if it is
        // activated while the fade runs.
        if (!renderer->GetNode().IsActive())
            continue;
        if (const auto* sprite = Cast<SpriteRenderer>(renderer))
            found.push_back({renderer, sprite->GetColor(), sprite->GetColor()});
        else if (const auto* image = Cast<ImageWidget>(renderer))
            found.push_back({renderer, image->GetColor(), image->GetColor()});
        else if (const auto* text = Cast<TextRenderer>(renderer))
            found.push_back({renderer, text->TopColor(), text->BottomColor()});
    }
    return found;
}

void ZFadeBehavior::FadeToOpacity(float alpha) {
    if (Transitioning())
        return;
    parts = FindParts();
    targetAlpha = alpha;
    // With nothing to paint no animation starts, so no transition is reported either.
    if (!parts.empty())
        RunAnimation(Start::AtOnce, Clock::Remaining);
}

void ZFadeBehavior::FadeIn() {
    // Must come before FadeToOpacity, which notes the present alpha as the start. Without it an
    // opaque object would fade from 1 to 1.
    for (const Part& part : FindParts())
        part.Paint(0, 0);
    FadeToOpacity(1);
}

void ZFadeBehavior::ShowStep(float remaining) {
    // The weight belongs to the start colour: from alpha 1 to a target of 0.25, a weight of 0.5
    // gives 0.625.
    const float weight = Easing::Fade(remaining, Get("Swing").ToBool());
    for (const Part& part : parts)
        part.Paint(Lerp(targetAlpha, part.top.a, weight), Lerp(targetAlpha, part.bottom.a, weight));
}

void ZFadeBehavior::FadeOnStart() {
    if (!Get("Fade on start").ToBool())
        return;
    // The owner of a linked group fades its members too, which are its children and cannot have a fade of their own.
    const std::string kind = Get("Transition").ToText();
    // "Fade To" is a percentage, so 40 becomes 0.4, while the FadeToOpacity action passes its 0 to
    // 1 as it is.
    if (kind == "Fade In")
        FadeIn();
    else
        FadeToOpacity(kind == "Fade Out" ? 0 : Get("Fade To").ToFloat() / 100);
}

void ZFadeBehavior::RuntimeToggledLogic() {
    behaviorRunning ? FadeOnStart() : StopAnimation();
}

void ZFadeBehavior::PrepareForOutOfPool(ZBehavior&) {
    // A clone that has been used before never left play mode.
    if (behaviorRunning)
        FadeOnStart();
}

} // namespace zavvo
