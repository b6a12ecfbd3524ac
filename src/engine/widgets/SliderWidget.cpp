#include "engine/widgets/SliderWidget.h"

#include "engine/scene/Node.h"
#include "engine/widgets/RoundedSprite.h"

namespace zavvo {

void SliderWidget::OnCreate() {
    const auto addPart = [&](const char* name, Vec2 partSize, Rim rim) {
        return &Node::Create(name, &GetNode()).AddComponent<ImageWidget>(RoundedSprite(partSize.y / 2, rim), partSize);
    };
    const Vec2 bar(size.x, size.y * 0.6f);
    background = addPart("Background", bar, Rim::Grey);
    fill = addPart("Fill", bar, Rim::None);
    // A shade, so that the bar keeps its colour.
    fill->SetColor(Color::Black().WithAlpha(0.2f));
    knob = addPart("Handle", Vec2(size.y), Rim::Grey);
    SetInteractable(true);
    PlaceKnob();
}

void SliderWidget::SetValue(float newValue) {
    if (!std::isfinite(newValue))
        return;
    const float oldValue = std::exchange(value, std::max(std::min(newValue, maxValue), minValue));
    PlaceKnob();
    if (value != oldValue)
        valueChanged(value);
}

void SliderWidget::SetLimit(float& limit, float newValue) {
    if (!std::isfinite(newValue))
        return;
    limit = newValue;
    SetValue(value);
}

void SliderWidget::SetInteractable(bool interactable) {
    background->SetInteractable(interactable);
    knob->SetInteractable(interactable);
}

void SliderWidget::SetSortingOrder(int order) {
    for (ImageWidget* part : {&Background(), &Fill(), &Knob()})
        part->SetSortingOrder(order);
}

void SliderWidget::OnPointerDown(const PointerEvent& event) {
    if (event.hit != &knob->GetNode())
        SlideTo(event.position, 0);
}

void SliderWidget::OnBeginDrag(const PointerEvent& event) {
    const Node& knobNode = knob->GetNode();
    grip = event.hit == &knobNode ? Picking::LocalPoint(knobNode, event.pressPosition).value_or(Vec2(0)).x : 0;
}

void SliderWidget::SlideTo(Vec2 pixel, float offset) {
    const std::optional<Vec2> point = Picking::LocalPoint(GetNode(), pixel);
    if (point && IsInteractable())
        SetValue(std::lerp(minValue, maxValue, Clamp01((point->x - offset) / Travel() + 0.5f)));
}

void SliderWidget::PlaceKnob() {
    const float share = Clamp01(static_cast<float>((double{value} - minValue) / (double{maxValue} - minValue)));
    const float x = (share - 0.5f) * Travel();
    knob->GetNode().SetLocalPosition({x, 0, 0});
    fill->SetFill(x / size.x + 0.5f);
}

} // namespace zavvo
