#include "engine/widgets/ButtonWidget.h"

namespace zavvo {

void ButtonWidget::SetInteractable(bool value) {
    ImageWidget::SetInteractable(value);
    if (!value)
        pointers.clear();
}

void ButtonWidget::Draw(DrawList& list) {
    DrawTinted(list, IsPressed() ? PressedTint : Color::White());
}

void ButtonWidget::OnPointerDown(const PointerEvent& event) {
    if (IsInteractable())
        pointers.push_back(event.pointerId);
}

void ButtonWidget::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        clicked();
}

} // namespace zavvo
