#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// Reads keyboard, mouse and game controller for the System behaviour's conditions. It watches only the keys that the
/// sentences used, and the controller that was plugged in, when play started.
class ZInputBehavior final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZInputBehavior",
                                                     .name = "Input",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .chipIcon = "Behaviors/Input"};

    bool KeyPressed(KeyCode key) const { return TestForInput(key, keysPressed); }
    bool KeyDown(KeyCode key) const { return TestForInput(key, keysPressedDown); }
    bool KeyUp(KeyCode key) const { return TestForInput(key, keysPressedUp); }
    bool Clicked(KeyCode button) const { return KeyPressed(button); }
    bool ClickDown(KeyCode button) const { return KeyDown(button); }
    bool ClickUp(KeyCode button) const { return KeyUp(button); }

    bool ScrollUp(float sensitivity) const;
    bool ScrollDown(float sensitivity) const;

    /// `direction` is like "Horizontal Positive".
    bool JoyAxis(const std::string& direction) const;
    bool JoyPressed(const std::string& button) const;
    bool JoyDown(const std::string& button) const;
    bool JoyUp(const std::string& button) const;

    void RuntimeToggledLogic() override;

private:
    static constexpr float DeadZone = 0.01f;

    void BehaviorSetup() override;
    void OnFrame() override;
    FrameOrder Order() const override { return FrameOrder::Input; }

    static bool TestForInput(KeyCode key, const std::vector<KeyCode>& keys);
    bool TestButton(const std::string& button, bool (*test)(std::string_view)) const;

    std::vector<KeyCode> keyCodesToCheck;
    std::vector<KeyCode> keysPressed;
    std::vector<KeyCode> keysPressedDown;
    std::vector<KeyCode> keysPressedUp;
    /// The first controller's family, as the names of its buttons end; empty for none or an unknown one.
    std::string activeFamily;
};

} // namespace zavvo
