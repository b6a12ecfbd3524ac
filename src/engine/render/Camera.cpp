/*
 * Keeps the render system's shared list of cameras in step with each camera's state and supplies
 * the view for coordinate conversions. Enabling, disabling, draw order and target size all lead to
 * `UpdateListing`, so `OnScreen` and `Main` read a list already sorted. `ViewToWorld` is the
 * single source of the view, which `Sees` inverts.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace zavvo {

Camera* Camera::Main() {
    const auto cameras = OnScreen();
    const auto found = std::ranges::find_if(cameras, [](Camera* camera) { return camera->GetNode().Tag() == MainTag; });
    return found == cameras.end() ? nullptr : *found;
}

std::span<Camera* const> Camera::OnScreen() {
    return RenderSystem::Current().cameras;
}

void Camera::SetOrthographicSize(float value) {
    if (std::isnormal(value) && std::exchange(orthographicSize, value) != value)
        Changed();
}

void Camera::SetDrawOrder(int value) {
    drawOrder = value;
    UpdateListing();
}

void Camera::SetTargetSize(std::optional<glm::ivec2> pixels) {
    // At least one pixel each way, so that `Aspect` never divides by a target height of 0.
    targetSize = pixels ? std::optional(glm::max(*pixels, 1)) : std::nullopt;
    UpdateListing();
}

Vec2 Camera::PixelSize() const {
    return targetSize ? Vec2(*targetSize) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Affine Camera::ViewToWorld(float aspect) const {
    const Node& node = GetNode();
    // Size 5 at aspect 2 shows 20 by 10 units.
    return {node.Right() * orthographicSize * aspect, node.Up() * orthographicSize, node.Position()};
}

bool Camera::Sees(const Rect& bounds) const {
    // Two rectangles are apart exactly when they are apart along the axes of one of them.
    const Affine view = ViewToWorld(Aspect());
    const Affine toView{view.InverseVector({1, 0}), view.InverseVector({0, 1}), view.InversePoint({0, 0})};
    const Rect square{-1, -1, 2, 2};
    // The first test uses the world's axes, the second the camera's. With size 5, aspect 1 and a
    // turn of 45 degrees, a speck at (6, 6) from the centre passes the first (7.07) but fails the
    // second (8.49 against 5).
    return square.Mapped(view).Overlaps(bounds) && bounds.Mapped(toView).Overlaps(square);
}

void Camera::Changed() {
    RenderSystem::Current().Changed();
}

void Camera::UpdateListing() {
    Changed();
    std::vector<Camera*>& cameras = RenderSystem::Current().cameras;
    // Erasing first keeps a camera from being listed twice, whatever led here.
    std::erase(cameras, this);
    if (IsActiveAndEnabled() && !targetSize)
        cameras.push_back(this);
    std::ranges::sort(cameras, {}, [](Camera* camera) { return std::pair(camera->drawOrder, camera->InstanceId()); });
}

} // namespace zavvo
