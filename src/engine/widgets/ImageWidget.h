#pragma once

#include "engine/input/Picking.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <utility>

namespace zavvo {

/// A rectangle of a node, filled with a colour or with a sprite that is stretched, all but its border. It is drawn on
/// the foreground sorting layer, and turns and scales with the node.
///
/// When the size or the pivot moves the rectangle's middle, the node's children move with it.
class ImageWidget : public Renderer, public PointerTarget {
public:
    explicit ImageWidget(SpritePtr sprite = nullptr, Vec2 size = {100, 100});

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) {
        sprite = std::move(value);
        Changed();
    }
    Color GetColor() const { return color; }
    void SetColor(Color value) {
        if (std::exchange(color, value) != value)
            Changed();
    }

    /// In the node's units, and never negative.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Place(value, pivot); }
    /// Where the node is in the rectangle, from (0, 0) at the bottom left to (1, 1). The middle at first.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Place(size, value); }
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    /// How much of the width is shown, from the left: 0 to 1, and 0 for what is no number.
    float Fill() const { return fill; }
    void SetFill(float value) {
        if (const float clamped = Clamp01(value); std::exchange(fill, clamped) != clamped)
            Changed();
    }

    /// Whether presses land on the rectangle, or pass through it. Off at first in a plain image.
    bool IsInteractable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool Restless() const override { return false; }
    bool CatchesPointerAt(Vec2 worldPoint) const override;

protected:
    void DrawTinted(DrawList& list, Color tint) const;

private:
    void Place(Vec2 newSize, Vec2 newPivot);

    SpritePtr sprite;
    Color color;
    Vec2 size;
    Vec2 pivot{0.5f};
    float fill = 1;
    bool interactable = false;
};

} // namespace zavvo
