#pragma once

#include "engine/render/Renderer.h"

namespace zavvo {

class Camera;

/// Lines every half metre across the editor's view. Nothing snaps to them.
class EditorGrid final : public Renderer {
public:
    EditorGrid(Camera& camera, std::function<bool()> isShown);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    Handle<Camera> camera;
    std::function<bool()> isShown;
};

} // namespace zavvo
