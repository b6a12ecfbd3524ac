#include "runtime/scene/Letterbox.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

SpriteRenderer* AddCover(std::string name, Node& parent) {
    auto& cover = Node::Create(std::move(name), &parent).AddComponent<SpriteRenderer>();
    cover.SetColor(Color::Black());
    return &cover;
}

void Place(SpriteRenderer& cover, Vec2 from, Vec2 to) {
    cover.GetNode().SetLocalPosition(Vec3((from + to - Screen::Size()) / 2.f, 0));
    cover.SetSize(to - from);
}

} // namespace

void Letterbox::OnCreate() {
    Node& covers = Node::Create("Covers", &GetNode());
    covers.SetActive(false);
    covers.SetLayer(Layer);
    camera = &covers.AddComponent<Camera>();
    camera->SetLayerMask(Camera::LayerBit(Layer));
    camera->SetDrawOrder(2);
    coverLeft = AddCover("LeftCover", covers);
    coverRight = AddCover("RightCover", covers);
    coverTop = AddCover("TopCover", covers);
    coverBottom = AddCover("BottomCover", covers);
}

bool Letterbox::IsShown() const {
    return camera->GetNode().ActiveSelf();
}

void Letterbox::SetShown(bool shown) {
    camera->GetNode().SetActive(shown);
}

void Letterbox::SetOpening(Vec2 size) {
    const Vec2 screen = Screen::Size();
    const Vec2 margin = IsFinite(size) ? glm::round(glm::max(screen - glm::abs(size), 0.f) / 2.f) : Vec2(0);
    opening = Rect::FromCorners(margin, screen - margin);

    // One unit is one pixel.
    camera->SetOrthographicSize(screen.y / 2);
    Place(*coverLeft, {0, 0}, {margin.x, screen.y});
    Place(*coverRight, {screen.x - margin.x, 0}, screen);
    Place(*coverBottom, {0, 0}, {screen.x, margin.y});
    Place(*coverTop, {0, screen.y - margin.y}, screen);
}

} // namespace zavvo
