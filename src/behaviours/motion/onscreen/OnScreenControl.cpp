/*
 * Creates, places and shows the round controls that lie over a game. Instantiate makes an inactive
 * node under the scene's shared parent, behaviours register through Retain, and Appear opens the
 * gate without which SetShown does nothing. Home works out a spot from the side, the size and the
 * current view, and MoveTo applies it, both on showing and whenever OnLateFrame finds that the
 * result has changed. The last Release destroys the node.
 */
#include "behaviours/motion/onscreen/OnScreenControl.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/text/TextRenderer.h"
#include "engine/widgets/ImageWidget.h"
#include "platform/system/Device.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/infra/Constants.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

/// Above any depth index.
constexpr int SortingOrder = 1000;
constexpr float Depth = 4;

BaseEnvironmentManager& Scene() {
    return BaseEnvironmentManager::I();
}

} // namespace

const std::vector<Node*>& OnScreenControl::Siblings() {
    return Scene().UIObjects->Children();
}

Node& OnScreenControl::Instantiate(std::string_view path, std::string_view name) {
    Node& node = *Handle<Node>(Templates::Instantiate(path, Scene().UIObjects));
    node.SetName(std::string(name));
    node.SetLayerRecursively(Constants::SceneUILayer);
    node.SetActive(false);
    return node;
}

ImageWidget& OnScreenControl::AddDisc(Node& parent, std::string name, std::string_view sprite, float diameter,
                                      int order) {
    Node& node = Node::Create(std::move(name), &parent);
    auto& image = node.AddComponent<ImageWidget>(Resources::LoadSprite(sprite), Vec2(diameter));
    image.SetSortingOrder(SortingOrder + order);
    image.SetInteractable(true);
    return image;
}

TextRenderer& OnScreenControl::AddLabel(Node& parent, float fontSize, int order) {
    auto& label = Node::Create("Text", &parent).AddComponent<TextRenderer>();
    label.SetFontSize(fontSize);
    label.SetAlignment(TextAlignment::Center);
    label.SetColor(Color::FromHex(0x23264A));
    label.SetSortingOrder(SortingOrder + order);
    return label;
}

void OnScreenControl::Retain(const ZBehavior& holder) {
    holders.emplace_back(&holder);
}

void OnScreenControl::Release(const ZBehavior& holder) {
    // Handles whose behaviour is gone are dropped too, so a holder that was destroyed without
    // letting go cannot keep the control alive. A holder that was retained twice loses both
    // entries at once.
    std::erase_if(holders, [&](const ZBehavior* each) { return !each || each == &holder; });
    if (holders.empty())
        GetNode().Destroy();
    else
        HideUnlessInUse();
}

void OnScreenControl::Appear(bool shown) {
    // Must precede SetShown, which returns at once while this is false.
    appeared = true;
    SetShown(shown);
}

void OnScreenControl::SetShown(bool shown) {
    if (!appeared)
        return;
    // Only the change from hidden to shown docks the control. Repeating SetShown(true) leaves a
    // joystick where a touch has put it.
    if (shown && !GetNode().ActiveSelf())
        MoveTo(Home());
    GetNode().SetActive(shown);
}

void OnScreenControl::HideUnlessInUse() {
    const auto plays = [](const ZBehavior* each) { return each && each->IsRunning() && each->IsActiveAndEnabled(); };
    if (std::ranges::any_of(holders, plays))
        return;
    // Hide first: once appeared is false, SetShown would return without doing anything.
    SetShown(false);
    appeared = false;
}

void OnScreenControl::SetLabel(std::string text) {
    auto* label = GetNode().GetComponentInTree<TextRenderer>();
    label->SetText(std::move(text));
    label->GetNode().SetActive(!Device::Current().IsMobile());
}

void OnScreenControl::SetColor(Color color) {
    GetNode().VisitTree([&](Node& node) {
        if (auto* image = node.GetComponent<ImageWidget>())
            image->SetColor(Device::Current().IsMobile() ? color : color.WithAlpha(0.5f));
    });
}

void OnScreenControl::Dock(Side newSide, float newSize) {
    side = newSide;
    // A negative size would end in a negative radius and so in a mirrored node. Zero shrinks the
    // control to nothing.
    size = std::max(newSize, 0.f);
}

OnScreenControl::Spot OnScreenControl::Home() const {
    constexpr float UsualScale = 0.24f;
    const BaseEnvironmentManager& scene = Scene();
    const bool portrait = scene.systemBehavior->Orientation() == "Portrait";

    float halfView = scene.cameraBehavior->ViewportSize() / World::UnitsPerMetre;
    float scale = UsualScale * size;
    float outwards = portrait ? 0.8f : 1.1f;
    if (!scene.systemBehavior->IsLegacyResolution()) {
        scale *= 1.5f;
        // In landscape, a viewport width of 1920 on a screen of 1920 by 1080 gives 1920 / 1080 -
        // 0.24, about 1.54, so the control moves outwards as the viewport gets wider.
        halfView *= portrait ? 1.33f : 1;
        outwards =
            portrait ? 0.6f : scene.View().ViewportRect().width / std::min(Screen::Width(), Screen::Height()) - 0.24f;
    }
    // In units of halfView. On the right in landscape at the legacy resolution this is (1.1,
    // -0.67), so a halfView of 3 asks for a centre at (3.3, -2) before KeptInFrame has its say.
    const Vec2 corner(side == Side::Left ? -outwards : outwards, portrait ? -1 : -1 / 1.5f);
    // A window much taller than the game shows far more than the game, which must not swell the control.
    const Vec2 halfFrame = scene.View().GameFrameSize() / (2 * World::UnitsPerMetre);
    // Only the radius uses the capped view. With a halfFrame of (4, 3) the cap is 3 * 4 / 3 = 4,
    // so a halfView of 6 counts as 4, and an initial camera size of 5 gives 0.8. The centre uses
    // the full halfView and relies on KeptInFrame to bring it back.
    const float zoomed =
        std::min(halfView, std::min(halfFrame.x, halfFrame.y) * 4 / 3) / scene.View().initialCameraOrthoSize;
    return KeptInFrame({corner * halfView, diameter / 2 * scale * zoomed});
}

OnScreenControl::Spot OnScreenControl::KeptInFrame(Spot spot) {
    // As shares of half the shorter side.
    constexpr float Margin = 0.08f;
    // Together with Margin this takes up at most half of the shorter half side, so the reach below
    // stays positive and the clamp gets its bounds in the right order.
    constexpr float LargestRadius = 0.42f;

    const Camera& camera = *Scene().View().UICamera();
    const Vec2 halfScreen = Vec2(camera.Aspect(), 1) * camera.OrthographicSize();
    const Vec2 halfSeen =
        glm::min(glm::abs(Scene().View().GameFrameSize() / 2.f), glm::abs(halfScreen)) / World::UnitsPerMetre;
    const float shorter = std::min(halfSeen.x, halfSeen.y);
    const float radius = std::min(spot.radius, shorter * LargestRadius);
    // Uses the radius after shrinking. For a halfSeen of (5, 3), a radius of 1.5 becomes 1.26 and
    // the margin is 0.24, so the reach is (3.5, 1.5) and a centre at (4, -2) moves to (3.5, -1.5).
    const Vec2 reach = halfSeen - radius - shorter * Margin;
    return {glm::clamp(spot.centre, -reach, reach), radius};
}

void OnScreenControl::OnLateFrame() {
    // Only when the view has changed, so that a joystick stays where a touch has put it.
    if (const Spot home = Home(); home != docked)
        MoveTo(home);
}

void OnScreenControl::MoveTo(Spot spot) {
    // Holds the spot last computed, not where the node is now. A touch that moves the node leaves
    // this alone, so OnLateFrame sees no difference.
    docked = spot;
    GetNode().SetLocalPosition({spot.centre, Depth});
    GetNode().SetLocalScale({Vec2(2 * spot.radius / diameter), 1});
}

} // namespace zavvo
