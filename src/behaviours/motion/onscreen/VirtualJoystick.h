#pragma once

#include "behaviours/motion/onscreen/OnScreenControl.h"

namespace zavvo {

/// The on-screen joystick. It turns a drag on itself, or anywhere, into a deflection of length 1 at most.
class VirtualJoystick final : public OnScreenControl {
public:
    static constexpr const char* TemplatePath = "Editor Prefabs/VirtualJoystick";
    static constexpr const char* LeftName = "Left Joystick (WASD)";
    static constexpr const char* RightName = "Right Joystick (Arrows)";

    static void BuildTemplate(Node& root);

    VirtualJoystick();

    bool Dragging() const { return dragging; }
    float AxisX() const { return inputVector.x; }
    float AxisY() const { return inputVector.y; }
    float MagnitudeSqr() const { return glm::dot(inputVector, inputVector); }
    float AngleDegrees() const { return AngleOf(inputVector); }
    float AngleRadians() const { return AngleDegrees() * DegreesToRadians; }

    /// Otherwise the base shows only while the joystick is steered.
    bool VisibleWhenNotActive = true;
    /// The joystick jumps to where a touch begins.
    bool PositionAtTouchLocation = false;
    /// A touch anywhere steers, measured from where it began.
    bool AnyTouchActivatesControl = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    FrameOrder Order() const override { return FrameOrder::Input; }

    void BeginTouch(Vec2 pixel);
    void HandleDrag(Vec2 pixel);
    void HandleDragPosition(Vec2 deflection);
    void HandleUp();

    Handle<ImageWidget> backgroundJoystick;
    Handle<ImageWidget> joystickHandle;
    Vec2 inputVector{0};
    bool dragging = false;

    /// What the mouse or the first finger is doing, wherever it came down.
    enum class FreeTouch { None, Ignored, Steering };
    FreeTouch freeTouch = FreeTouch::None;
    Vec2 downMousePosition{0};
};

} // namespace zavvo
