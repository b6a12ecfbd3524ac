/*
 * Builds the jump button's template and places the button in its corner, raised clear of the right
 * joystick if there is one.
 */
#include "behaviours/motion/onscreen/JumpButton.h"

#include "behaviours/motion/onscreen/VirtualJoystick.h"
#include "engine/text/TextRenderer.h"

namespace zavvo {
namespace {

constexpr float Diameter = 1.7f;

} // namespace

void JumpButton::BuildTemplate(Node& root) {
    AddDisc(root, "Base", "Sprites/JumpButton", Diameter, 3);
    AddLabel(root, 2.5f, 4).GetNode().SetLocalPosition({0, -0.36f, 0});
    root.AddComponent<JumpButton>();
}

JumpButton::JumpButton() : OnScreenControl(Diameter) {}

OnScreenControl::Spot JumpButton::Home() const {
    constexpr float UsualLift = 0.6f;
    constexpr float Clearance = 1.15f;

    Spot home = OnScreenControl::Home();
    if (const auto* joystick = Find<VirtualJoystick>(VirtualJoystick::RightName)) {
        const Spot below = joystick->Home();
        // With a joystick of radius 1 centred at -3 and a button of radius 0.7, the button sits no
        // lower than -3 + 1.7 * 1.15 = -1.045.
        home.centre.y = std::max(home.centre.y + UsualLift, below.centre.y + (below.radius + home.radius) * Clearance);
    }
    return KeptInFrame(home);
}

} // namespace zavvo
