#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

class TrailRenderer;

/// Draws a fading ribbon behind its object as it moves, in the editor too.
class ZTrailEffectBehavior final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZTrailEffectBehavior",
                                                     .name = "Trail Effect",
                                                     .version = {2, 0, 0},
                                                     .attributes = Effects | AdditionalFunctionality,
                                                     .kind = BehaviorKind::Effect,
                                                     .icon = "Behaviors/b_trail.png",
                                                     .shelf = {.category = "Sparkles and Trails", .name = "Trail"}};

    /// Fills a node of the template "Materials/Trail".
    static void BuildTrail(Node& node);

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    void OnDestroy() override;

    /// The longer side of what the object's own node shows, in world units; 1 when it shows nothing.
    float ObjectSize() const;

    Handle<Node> trail;
    Handle<TrailRenderer> trailRenderer;
};

} // namespace zavvo
