#pragma once

#include "behaviours/motion/MotionBehavior.h"
#include "behaviours/motion/Steering.h"
#include "engine/input/PointerHandler.h"

namespace zavvo {

/// Lets the player pick up its object and move it. With "Physics" the object is pulled along, and glides to a stop.
class ZDragBehavior final : public MotionBehavior, public DragHandler {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZDragBehavior",
                                                     .name = "Drag",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_drag.png",
                                                     .shelf = {.category = "Movement"}};

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    struct BodyState {
        float gravityScale;
        bool kinematic;
    };

    void BehaviorSetup() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    bool FollowsPointer() const { return IsAtWork() && pressed && !breakDrag; }
    void LetGo();

    bool pressed = false;
    bool breakDrag = false;
    /// A drag began or ended since the last frame, and between the last two.
    bool clicked = false;
    bool clickReleased = false;
    bool updateClicked = false;
    bool updateClickRelease = false;

    Vec2 worldPoint{0};
    /// Only while a drag holds the body still.
    std::optional<BodyState> beforeDrag;
    Brake brakeX, brakeY, brakeSpin;
};

} // namespace zavvo
