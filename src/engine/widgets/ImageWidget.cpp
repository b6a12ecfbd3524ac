#include "engine/widgets/ImageWidget.h"

#include "engine/render/NineSlice.h"
#include "engine/scene/Node.h"

namespace zavvo {

ImageWidget::ImageWidget(SpritePtr sprite, Vec2 size) : sprite(std::move(sprite)), size(glm::max(size, 0.f)) {
    SetSortingLayer(SortingLayer::Foreground);
}

void ImageWidget::Place(Vec2 newSize, Vec2 newPivot) {
    if (!IsFinite(newSize) || !IsFinite(newPivot))
        return;
    const Vec2 oldMiddle = LocalRect().Center();
    size = glm::max(newSize, 0.f);
    pivot = newPivot;
    Changed();
    const Vec3 shift(LocalRect().Center() - oldMiddle, 0);
    for (Node* child : GetNode().Children())
        child->SetLocalPosition(child->LocalPosition() + shift);
}

Rect ImageWidget::Bounds() const {
    return LocalRect().Mapped(GetNode().LocalToWorld());
}

void ImageWidget::Draw(DrawList& list) {
    DrawTinted(list, Color::White());
}

void ImageWidget::DrawTinted(DrawList& list, Color tint) const {
    const Material& paint = GetMaterial();
    const Pixel shown = ToPixel(color * tint * paint.tint);
    Rect rect = LocalRect();
    rect.width *= fill;
    if (shown.a == 0 || rect.width == 0)
        return;
    if (sprite && sprite->border != Sprite::Border{})
        return DrawNineSlice(list, *sprite, GetNode().LocalToWorld(), rect, shown, paint.blend);
    list.Use(sprite ? sprite->texture : nullptr, paint.blend);
    list.AddRect(GetNode().LocalToWorld(), rect, {0, 0, fill, 1}, shown);
}

bool ImageWidget::CatchesPointerAt(Vec2 worldPoint) const {
    const Affine& toWorld = GetNode().LocalToWorld();
    return interactable && toWorld.Determinant() != 0 && LocalRect().Contains(toWorld.InversePoint(worldPoint));
}

} // namespace zavvo
