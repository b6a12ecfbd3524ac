#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

class SpriteRenderer;

/// Slides the object's picture endlessly inside its own outline: drifting clouds, a conveyor belt. When it does not
/// scroll, the picture stands as it was drawn.
class ZScrollableTexture final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZScrollableTexture",
                                                     .name = "Scrollable Texture",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_scrollable.png",
                                                     .shelf = {.category = "Animation"}};

    void RuntimeToggledLogic() override { FindRenderers(); }

private:
    void BehaviorSetup() override;
    void OnEnable() override { StartTask(DelayInit()); }
    void OnFrame() override;
    void OnDisable() override { ResetOffsets(); }

    /// The picture may be added after this behaviour.
    Task DelayInit();
    void FindRenderers();
    void ResetOffsets();

    std::vector<Handle<SpriteRenderer>> renderers;
};

} // namespace zavvo
