#pragma once

#include "behaviours/display/animation/AnimationBehavior.h"

namespace zavvo {

class Renderer;

/// Changes the opacity of the sprites, images and texts on an object and below it. It restores nothing: at Stop their
/// own behaviours colour them anew.
class ZFadeBehavior final : public AnimationBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZFadeBehavior",
                                                     .name = "Fade",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_fade.png",
                                                     .shelf = {.category = "Animation"}};

    /// From 0, transparent, to 1. A fade that runs is not replaced.
    void FadeToOpacity(float alpha);
    void FadeIn();
    void FadeOut() { FadeToOpacity(0); }

    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override;

private:
    /// A renderer with the colours that it had when it was found. Only those of a text differ.
    struct Part {
        Handle<Renderer> renderer;
        Color top;
        Color bottom;

        void Paint(float topAlpha, float bottomAlpha) const;
    };

    void BehaviorSetup() override;
    void ShowStep(float remaining) override;

    std::vector<Part> FindParts() const;
    void FadeOnStart();

    std::vector<Part> parts;
    float targetAlpha = 0;
};

} // namespace zavvo
