#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/widgets/ImageWidget.h"

namespace zavvo {

/// A knob that slides from left to right along a bar, centred on its node. It gives the node three children with an
/// image each: "Background", "Fill" (the bar up to the knob) and "Handle".
class SliderWidget final : public Component, public PointerHandler, public DragHandler {
public:
    /// In the node's units; the knob is as large as the slider is high.
    explicit SliderWidget(Vec2 size = {160, 20}) : size(size) {}

    ImageWidget& Background() const { return *background; }
    ImageWidget& Fill() const { return *fill; }
    ImageWidget& Knob() const { return *knob; }

    /// From 0 to 1 at first. The value is kept within the range, and what is not finite is ignored.
    float GetValue() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetValue(float newValue);
    void SetMinValue(float newValue) { SetLimit(minValue, newValue); }
    void SetMaxValue(float newValue) { SetLimit(maxValue, newValue); }

    /// True at first; otherwise presses pass through the slider.
    bool IsInteractable() const { return Knob().IsInteractable(); }
    void SetInteractable(bool interactable);
    void SetSortingOrder(int order);

    /// Raised whenever the value changes, by the player's doing or the program's.
    Event<float> valueChanged;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { SlideTo(event.position, grip); }
    float DragThreshold() const override { return 0; }

    void SetLimit(float& limit, float newValue);
    void SlideTo(Vec2 pixel, float offset);
    void PlaceKnob();
    float Travel() const { return size.x - size.y; }

    Vec2 size;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// How far to the right of its middle the knob is being held.
    float grip = 0;
    Handle<ImageWidget> background;
    Handle<ImageWidget> fill;
    Handle<ImageWidget> knob;
};

} // namespace zavvo
