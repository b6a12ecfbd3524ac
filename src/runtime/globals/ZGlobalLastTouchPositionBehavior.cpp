/*
 * Turns the pointer's state into touch flags, a position in the scene and swipe flags, once per
 * frame while the behaviour runs. Touches are tracked first, because swipe tracking reads the
 * flags just set. The position is kept between touches, whereas the swipe flags are cleared at the
 * start of each update.
 */
#include "runtime/globals/ZGlobalLastTouchPositionBehavior.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {

void ZGlobalLastTouchPositionBehavior::BehaviorSetup() {
    Identify();
}

void ZGlobalLastTouchPositionBehavior::RuntimeToggledLogic() {
    // A drag begun before the toggle must not finish as a swipe after it.
    startTouch.reset();
}

void ZGlobalLastTouchPositionBehavior::OnFrame() {
    if (!behaviorRunning)
        return;
    TrackTouch();
    TrackSwipe();
}

void ZGlobalLastTouchPositionBehavior::TrackTouch() {
    IsTouchDown = Input::WentDown(KeyCode::Mouse0);
    // Excludes the press's first frame, so down and held are never true together.
    IsTouchHeld = !IsTouchDown && Input::IsHeld(KeyCode::Mouse0);
    IsTouchUp = Input::WentUp(KeyCode::Mouse0);

    const Camera* camera = Camera::Main();
    const Node* root = environmentManager ? environmentManager->rootObject.Get() : nullptr;
    if ((IsTouchDown || IsTouchHeld || IsTouchUp) && camera && root) {
        // The pointer goes from screen to world and then into the root object's local space, while
        // z is the camera's depth relative to the root. Without a camera or root the last position
        // stays.
        const Vec2 point = root->LocalToWorld().InversePoint(camera->ScreenToWorld(Input::PointerPosition()));
        lastTouch = Vec3(point, camera->GetNode().Position().z - root->Position().z);
    }
}

void ZGlobalLastTouchPositionBehavior::TrackSwipe() {
    ResetTouches();
    if (IsTouchDown)
        startTouch = Input::PointerPosition();
    else if (!IsTouchHeld)
        startTouch.reset();

    // With no drag in progress the difference is zero and falls below the threshold.
    const Vec2 swipeDifference = startTouch ? Input::PointerPosition() - *startTouch : Vec2(0);
    if (glm::length(swipeDifference) <= SwipeSensitivity)
        return;
    const Vec2 reach = glm::abs(swipeDifference);
    // The longer axis decides: a drag of (100, 20) is about 102 pixels long and counts as right.
    // An exact diagonal such as (70, 70) sets no flag but still ends the drag.
    if (reach.x > reach.y)
        (swipeDifference.x < 0 ? IsSwipeLeft : IsSwipeRight) = true;
    else if (reach.x < reach.y)
        (swipeDifference.y > 0 ? IsSwipeUp : IsSwipeDown) = true;
    // One drag is one swipe at most.
    startTouch.reset();
}

} // namespace zavvo
