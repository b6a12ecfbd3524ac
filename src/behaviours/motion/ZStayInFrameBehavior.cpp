/*
 * Keeps an object's position inside the game's frame, working in screen pixels. In each enforced
 * frame it measures the game's frame anew and converts the object's position with the camera that
 * draws it. The position then either wraps to the opposite side or is held at the edge, where
 * React changes the motion. It is written back only when an edge was crossed.
 */
#include "behaviours/motion/ZStayInFrameBehavior.h"

#include "behaviours/motion/ZBulletMovementBehavior.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/values/Numbers.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/EnvironmentManager.h"
#include "runtime/scene/Letterbox.h"

namespace zavvo {

void ZStayInFrameBehavior::BehaviorSetup() {
    IdentifyMotion();

    AddActive();

    const TextList reactions{"Wrap Around", "Stop", "Reflect", "Collide"};
    AddProperty("Reaction", Choice("lbl_dsp_react", reactions, "Reflect"));
    AddAction("SetReaction", Choice("lbl_dsp_set_react", reactions, "Reflect"), Sets("Reaction"));
    AddCondition("IsReaction", Choice("lbl_dsp_react", reactions, "Reflect"), Equals("Reaction"));

    AddProperty("Padding", Slider("lbl_dsp_padding", 0.f).Range(0, 100).Step(1).Units("px"));
}

// If play is toggled in frame 100, frames 100 and 101 are skipped and 102 is the first to be
// enforced.
void ZStayInFrameBehavior::RuntimeToggledLogic() {
    // The first frame of play is left to the camera and the window to settle in.
    firstEnforcedFrame = Time::FrameCount() + 2;
}

Rect ZStayInFrameBehavior::MeasureFrame() const {
    const BaseEnvironmentManager& scene = *environmentManager;
    const Vec2 screen = scene.View().SceneCamera()->PixelSize();
    // Half of the spare room, in whole pixels, and 0 when there is none.
    const auto margin = [](float spare) { return RoundToDecimals(std::max(spare, 0.f) / 2, 0); };

    // With a screen 1080 high and an opening of 1000, the offset is 40 and the height 1000. A
    // multiplier of 1.6 then gives a width of 1600 in landscape and 625 otherwise.
    const float vertOffset = margin(screen.y - scene.View().Covers()->Opening().height);
    const float height = screen.y - 2 * vertOffset;
    const bool landscape = scene.systemBehavior->Orientation() == "Landscape";
    const float width = landscape ? height * scene.View().OrthMult() : height / scene.View().OrthMult();
    return {margin(screen.x - width), vertOffset, width, height};
}

void ZStayInFrameBehavior::OnFrame() {
    if (!IsAtWork() || Time::FrameCount() < firstEnforcedFrame)
        return;
    if (Chosen("Reaction") == "Wrap Around")
        Wrap(MeasureFrame(), *CameraOf(GetNode()));
    else
        Hold(MeasureFrame(), *CameraOf(GetNode()));
}

// The axes are tested apart, so an object past a corner wraps on both. It moves by a whole frame
// size and keeps its overshoot: in a frame from 0 to 800, 805 becomes 5. Padding plays no part
// here.
void ZStayInFrameBehavior::Wrap(const Rect& frame, const Camera& camera) {
    const Vec2 before = camera.WorldToScreen(GetNode().Position());
    Vec2 pixel = before;
    for (const int axis : {0, 1}) {
        if (pixel[axis] < frame.Min()[axis])
            pixel[axis] += frame.Size()[axis];
        else if (pixel[axis] > frame.Max()[axis])
            pixel[axis] -= frame.Size()[axis];
    }
    // An object inside the frame is left alone, which spares it the rounding of a conversion there
    // and back.
    if (pixel != before)
        GetNode().SetPosition(camera.ScreenToWorld(pixel));
}

void ZStayInFrameBehavior::Hold(const Rect& frame, const Camera& camera) {
    const float padding = Number("Padding");
    const Vec2 low = frame.Min() + padding;
    // The measured frame can be wider than the screen, so the nearer of the two edges is used.
    const Vec2 high = glm::min(frame.Max(), camera.PixelSize()) - padding;

    Vec2 pixel = camera.WorldToScreen(GetNode().Position());
    // At a corner the last edge tested decides the bounce.
    std::optional<Vec2> normal;
    const auto holdAt = [&](int axis, float edge, float inwards) {
        // The sign makes one test serve both ends. For a low edge of 10 and a pixel at 4, (10 - 4)
        // * 1 is 6; for a high edge of 790 and a pixel at 795, (790 - 795) * -1 is 5. Exactly on
        // the edge gives 0, and no reaction.
        if ((edge - pixel[axis]) * inwards > 0) {
            pixel[axis] = edge;
            normal = axis == 0 ? Vec2(inwards, 0) : Vec2(0, inwards);
        }
    };
    // Past both the low x and the high y edge, both coordinates are held, and the normal ends as
    // (0, -1).
    holdAt(0, low.x, 1);
    holdAt(1, low.y, 1);
    holdAt(0, high.x, -1);
    holdAt(1, high.y, -1);
    if (!normal)
        return;
    GetNode().SetPosition(camera.ScreenToWorld(pixel));
    React(*normal);
}

void ZStayInFrameBehavior::React(Vec2 normal) {
    const std::string_view reaction = Chosen("Reaction");
    if (reaction == "Stop")
        return rigidbody->SetAngularVelocity(0);
    // Against the normal (-1, 0), a velocity of (5, 2) becomes (-5, 2), or (-1.25, 0.5) for
    // "Collide".
    rigidbody->SetVelocity(glm::reflect(rigidbody->Velocity(), normal) * (reaction == "Collide" ? 0.25f : 1));

    // An active bullet movement on the same object is given the same normal, but for "Reflect"
    // alone.
    auto* bullet = GetNode().GetComponent<ZBulletMovementBehavior>();
    if (bullet && bullet->IsActive() && reaction == "Reflect")
        bullet->ReflectVelocity(normal);
}

} // namespace zavvo
