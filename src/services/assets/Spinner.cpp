/*
 * Registers the template of a node that shows the placeholder ring, and turns that node a little
 * each frame.
 */
#include "services/assets/Spinner.h"

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "runtime/infra/ResourceInstantiator.h"

namespace zavvo {
namespace {

constexpr float Diameter = 400;
constexpr float DegreesPerSecond = -360;

} // namespace

void Spinner::RegisterTemplate() {
    Templates::Register(ResourceInstantiator::PathOf(ResourceType::Spinner), [](Node& node) {
        auto& ring = node.AddComponent<SpriteRenderer>(Resources::LoadSprite("Placeholder/Spinner"));
        ring.SetSize(Vec2(Diameter));
        ring.SetSortingLayer(SortingLayer::Lines);
        node.AddComponent<Spinner>();
    });
}

void Spinner::OnFrame() {
    // Unscaled time keeps the ring turning when the game's time is slowed or stopped; a frame of
    // 0.05 s turns it by -18 degrees.
    GetNode().Turn(DegreesPerSecond * Time::UnscaledDelta());
}

} // namespace zavvo
