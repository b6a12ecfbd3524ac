#include "engine/widgets/ButtonWidget.h"

namespace zavvo {

void ButtonWidget::SetInteractable(bool value) {
    ImageWidget::SetInteractable(value);
    if (!value)
        Release();
}

void ButtonWidget::Release() {
    if (!pointers.empty())
        Changed();
    pointers.clear();
}

void ButtonWidget::Draw(DrawList& list) {
    DrawTinted(list, IsPressed() ? PressedTint : Color::White());
}

void ButtonWidget::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    if (pointers.empty())
        Changed();
    pointers.push_back(event.pointerId);
}

void ButtonWidget::OnPointerUp(const PointerEvent& event) {
    if (std::erase(pointers, event.pointerId) > 0 && pointers.empty())
        Changed();
}

void ButtonWidget::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        clicked();
}

} // namespace zavvo
