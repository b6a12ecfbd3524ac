#pragma once

#include "behaviours/motion/onscreen/OnScreenControl.h"
#include "engine/Time.h"
#include "engine/input/PointerHandler.h"

namespace zavvo {

/// The on-screen jump button.
class JumpButton final : public OnScreenControl, public PointerHandler {
public:
    static constexpr const char* TemplatePath = "Editor Prefabs/AButton";

    static void BuildTemplate(Node& root);

    JumpButton();

    /// For the one frame of a tap.
    bool Pressed() const { return tappedInFrame == Time::FrameCount(); }
    /// Above the right joystick, where there is one.
    Spot Home() const override;

    void OnPointerClick(const PointerEvent&) override { tappedInFrame = Time::FrameCount(); }

private:
    std::optional<std::uint64_t> tappedInFrame;
};

} // namespace zavvo
