/*
 * Builds a bar from two rounded images of equal size, the fill on a child node of the background,
 * and passes value, colours and sorting order on to them. The handles set in BuildTemplate are
 * what the other methods work through.
 */
#include "behaviours/display/labels/ProgressBar.h"

#include "engine/scene/Node.h"
#include "engine/widgets/RoundedSprite.h"

namespace zavvo {

void ProgressBar::BuildTemplate(Node& root) {
    const SpritePtr rounded = RoundedSprite(0.03f);
    Node& node = Node::Create("Background", &root);
    auto& bar = node.AddComponent<ProgressBar>();
    bar.Background = &node.AddComponent<ImageWidget>(rounded, Size);
    bar.Fill = &Node::Create("Fill", &node).AddComponent<ImageWidget>(rounded, Size);
}

void ProgressBar::RefreshUI(float value, float maxValue) {
    // A value of 5 with a maximum of 10 fills 0.5 of the bar. There is no clamping here, so the
    // caller keeps the value in range.
    Fill->SetFill(maxValue == 0 ? 0 : value / maxValue);
}

void ProgressBar::SetColors(Color fill, Color background, float opacity) {
    Fill->SetColor(fill);
    Background->SetColor(background);
    Fill->GetMaterial().tint.a = Background->GetMaterial().tint.a = opacity;
}

void ProgressBar::SetSortingOrder(int order) {
    Background->SetSortingOrder(order);
    Fill->SetSortingOrder(order);
}

} // namespace zavvo
