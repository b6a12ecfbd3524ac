#pragma once

#include "behaviours/motion/joints/LinkBehavior.h"
#include "runtime/scene/SceneListeners.h"

namespace zavvo {

/// Glues another object onto its own as a child, while editing and during play: it moves, turns and scales along, and
/// the two pass through each other.
class ZJoinBehavior final : public LinkBehavior, public ISceneLoadListener {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZJoinBehavior",
                                                     .name = "Join",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality | MultipleAllowed,
                                                     .icon = "Behaviors/b_join.png",
                                                     .shelf = {.category = "Joints"}};

    void PropertyUpdated(Symbol name) override;
    void SceneLoaded() override { PickUp(); }
    void OnFrame() override { PickUp(); }

private:
    void BehaviorSetup() override;
    void Clean() override { Release(); }

    bool IsInScene();
    bool Holds(const ZSceneObject& object) const;
    /// Holds the joined object again after something else had it, unless another object still does.
    void PickUp();
    void Hold();
    void Release();
    /// Puts a node on a layer, keeping its spot on the screen when another camera draws that one.
    void MoveToLayer(Node& node, int layer, float z) const;

    Handle<ZSceneObject> joinObj;
};

} // namespace zavvo
