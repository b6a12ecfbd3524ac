#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/widgets/ImageWidget.h"

namespace zavvo {

/// An image that darkens while it is pressed. Other pointer handlers on its node hear the presses too.
class ButtonWidget final : public ImageWidget, public PointerHandler {
public:
    static constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1};

    using ImageWidget::ImageWidget;

    bool IsPressed() const { return !pointers.empty(); }
    void SetInteractable(bool value) override;
    void Draw(DrawList& list) override;

    Event<> clicked;

private:
    void OnCreate() override { SetInteractable(true); }
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Lets go of every pointer that holds the button down.
    void Release();

    /// Those that hold the button down.
    std::vector<int> pointers;
};

} // namespace zavvo
