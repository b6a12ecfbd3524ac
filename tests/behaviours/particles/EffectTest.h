/*
 * Lets a test put a particle effect on a fresh object, find the particle systems it made and read
 * what they show. Settings go in with the effect; after that a test reads either the live
 * particles, in world space, or the vertices of a recorded frame.
 */
#pragma once

#include "behaviours/Behaviors.h"
#include "behaviours/particles/ZParticleBaseBehavior.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "support/GameTest.h"

namespace zavvo {

class EffectTest : public GameTest {
protected:
    using Effect = ZParticleBaseBehavior;
    using Settings = std::initializer_list<Setting>;

    static constexpr Symbol Emitter = "ZParticleParameterizableBehavior";
    static constexpr Symbol Impact = "ZParticleBangBehavior";
    static constexpr Symbol Touch = "ZParticleTouchGroupBehavior";
    static constexpr Symbol Surroundings = "ZParticleEnvironmentGroupBehavior";

    // Registration runs before any test body, since EffectClasses and AddEffect both look classes
    // up by name.
    explicit EffectTest(Mode mode = Mode::Player) : GameTest(mode) { RegisterBehaviors(); }

    static std::vector<Symbol> EffectClasses() {
        std::vector<Symbol> names = ComponentHelper::ClassNames();
        std::erase_if(names, [](Symbol name) { return !name.View().starts_with("ZParticle"); });
        return names;
    }

    /// On a new object.
    static Effect& AddEffect(Symbol className, Settings settings = {}) {
        return Give<Effect>(Add("Source"), className, settings);
    }

    // Searches from the effect's own object, not from the node that carries the behaviour.
    static std::vector<ParticleSystem*> SystemsOf(const Effect& effect) {
        return effect.EffectObject()->GetComponentsInTree<ParticleSystem>();
    }

    /// Where the live particles under a node are, in the world.
    static std::vector<Vec2> ParticlesUnder(Node& node) {
        std::vector<Vec2> places;
        for (const ParticleSystem* system : node.GetComponentsInTree<ParticleSystem>()) {
            // Positions are kept in the system's own space; mapping them to the world makes places
            // from different systems comparable.
            for (const Particle& particle : system->Particles())
                places.push_back(system->ParticlesToWorld().Point(particle.position));
        }
        return places;
    }
    static std::size_t Alive(const Component& object) { return ParticlesUnder(object.GetNode()).size(); }

    static std::size_t VerticesDrawn() {
        Picture picture;
        RenderSystem::Current().Record(picture, 1920, 1080);
        // A NaN or infinite corner fails the test here, so a plain count also checks the geometry.
        EXPECT_TRUE(
            std::ranges::all_of(picture.vertices, [](const Vertex& corner) { return IsFinite(corner.position); }));
        return picture.vertices.size();
    }
};

} // namespace zavvo
