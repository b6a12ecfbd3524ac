#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace zavvo {

/// A camera that shows one world unit in each pixel, and a mouse that is told where to go in the world.
class PointerScene : public EngineTest {
protected:
    PointerScene() { camera.SetOrthographicSize(Screen::Size().y / 2); }

    void Press(Vec2 point, int id = 0) { Post(Input::PostPointerDown, point, id); }
    void MoveTo(Vec2 point, int id = 0) { Post(Input::PostPointerMove, point, id); }
    void Release(Vec2 point, int id = 0) { Post(Input::PostPointerUp, point, id); }
    void Click(Vec2 point) {
        Press(point);
        Release(point);
    }

    Camera& camera = Node::Create("camera").AddComponent<Camera>();

private:
    void Post(void (*post)(Vec2, int), Vec2 point, int id) {
        post(point + Screen::Size() / 2.f, id);
        Step();
    }
};

} // namespace zavvo
