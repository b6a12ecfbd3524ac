/*
 * Counts frame time down in OnLateFrame and calls Burst when the wait runs out. Burst instantiates
 * the template, scatters it around the node, gives it the node's layer and the display's sorting
 * order, scale and a single colour per system, and only then plays its particle systems.
 */
#include "behaviours/particles/templates/ParticleLooping.h"

#include "behaviours/particles/ZParticleFireworksBehavior.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Templates.h"

namespace zavvo {

void ParticleLooping::OnLateFrame() {
    if (interval) {
        untilNext -= Time::Delta();
    } else {
        // No interval means a fresh activation, whose first burst goes off in this same frame.
        interval = random.Range(intervalMin, intervalMax);
        untilNext = 0;
    }
    if (untilNext <= 0) {
        // Adding to what is left keeps the rhythm: with an interval of 1 and untilNext at -0.03,
        // the next wait is 0.97.
        untilNext += *interval;
        Burst();
    }
}

void ParticleLooping::Burst() {
    Node* burst = Templates::Instantiate(burstTemplate);
    if (!burst)
        return;
    const Node& node = GetNode();
    const auto stray = [&] { return random.Range(-positionFactor, positionFactor); };
    burst->SetPosition(node.Position() + Vec3{stray(), stray(), stray()});
    burst->SetAngle(node.Angle());
    burst->SetLayerRecursively(node.Layer());
    burst->DestroyLater(killtime);

    const auto* fireworks = node.GetComponentInParents<ZParticleFireworksBehavior>();
    for (Renderer* renderer : burst->GetComponentsInTree<Renderer>())
        renderer->SetSortingOrder(fireworks ? fireworks->sr : 0);

    // A burst keeps to one of its colours, and has the size of the display.
    const std::vector<ParticleSystem*> systems = burst->GetComponentsInTree<ParticleSystem>();
    // One draw serves every system, each taking it modulo its own list: a pick of 7 takes index 1
    // of three colours and index 3 of four.
    const std::uint32_t pick = random.Next();
    const ParticleSystem* display = node.GetComponentInParents<ParticleSystem>();
    for (ParticleSystem* system : systems) {
        std::vector<Color>& colors = system->settings.start.colors;
        colors = {colors[pick % colors.size()]};
        system->settings.zoom *= display ? display->Scale() : 1;
        system->Play();
    }
}

} // namespace zavvo
