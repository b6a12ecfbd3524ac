#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace zavvo {

class Camera;
class SpriteRenderer;

/// The four black covers that hide what lies outside a playing game's frame. Its own camera draws them over the rest.
class Letterbox final : public Component {
public:
    static constexpr int Layer = 5;

    bool IsShown() const;
    void SetShown(bool shown);

    /// What stays uncovered, in pixels from the screen's bottom left corner.
    Rect Opening() const { return opening; }
    /// Centres an opening of that many pixels on the screen.
    void SetOpening(Vec2 size);

private:
    void OnCreate() override;

    Handle<Camera> camera;
    Handle<SpriteRenderer> coverLeft, coverRight, coverTop, coverBottom;
    Rect opening;
};

} // namespace zavvo
