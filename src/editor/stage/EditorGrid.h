#pragma once

#include "engine/render/Renderer.h"

namespace zavvo {

class Camera;

/// Lines every half metre across the editor's view. Nothing snaps to them.
class EditorGrid final : public Renderer {
public:
    /// The lines start below and to the left of the view, on whole multiples of ten units, and reach past it.
    struct Layout {
        /// Where the first horizontal and the first vertical line lie, and where every line ends.
        Vec2 first;
        Vec2 last;
        /// Of vertical lines, then of horizontal ones.
        glm::ivec2 lines;
    };

    EditorGrid(Camera& camera, std::function<bool()> isShown);

    /// For a camera at `position` that sees `halfHeight` units up and down, and `halfHeight` x `aspect` to the sides.
    static Layout LayOut(Vec2 position, float halfHeight, float aspect);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool Restless() const override { return false; }
    /// Tells when the grid comes or goes.
    void OnLateFrame() override;

private:
    Handle<Camera> camera;
    std::function<bool()> isShown;
    bool shown = false;
};

} // namespace zavvo
