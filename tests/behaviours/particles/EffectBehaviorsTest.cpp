/*
 * Checks how effect behaviours create, aim, colour, order and switch their particle systems, in
 * the running game and in the editor. A test adds an effect, changes it through properties or
 * actions, steps time and then counts or locates the live particles. Particle places are in engine
 * units, 10 to each scene unit. Changing the "Effect" property can replace the node that holds the
 * particles, so tests look systems up again after such a change.
 */
#include "EffectTest.h"
#include "behaviours/particles/ZParticleParameterizableBehavior.h"
#include "engine/render/TrailRenderer.h"

#include <numeric>

namespace zavvo {
namespace {

using namespace testing;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Yellow{1, 1, 0};

class Effects : public EffectTest {
protected:
    using EffectTest::EffectTest;

    // The average place of the live particles, which shows where a stream is heading. It needs at
    // least one particle: with none the division gives no number, and a comparison with the result
    // fails.
    static Vec2 MiddleOfParticles(const Effect& effect) {
        const std::vector<Vec2> places = ParticlesUnder(effect.GetNode());
        return std::reduce(places.begin(), places.end(), Vec2(0)) / static_cast<float>(places.size());
    }
    static std::vector<int> OrdersUnder(Node& node) {
        std::vector<int> orders;
        for (const Renderer* renderer : node.GetComponentsInTree<Renderer>())
            orders.push_back(renderer->SortingOrder());
        return orders;
    }
    // Firework bursts are nodes of their own at the root of the scene, not children of the effect,
    // so they are found among the roots by their particle system.
    static std::vector<Node*> Bursts() {
        std::vector<Node*> bursts = Node::Roots();
        std::erase_if(bursts, [](const Node* node) { return !node->GetComponent<ParticleSystem>(); });
        return bursts;
    }
};

// The same helpers with the scene opened in the editor, where effects are previewed, and play has
// to be started and stopped by the test.
class EditedEffects : public Effects {
protected:
    EditedEffects() : Effects(Mode::Editor) {}
};

TEST_F(Effects, EmitterKeepsAboutEightyAliveByDefault) {
    Effect& emitter = AddEffect(Emitter);
    StepSeconds(1);
    // 27 particles start each second and live for 2.95 seconds, so the count levels off at 27 *
    // 2.95, about 80.
    EXPECT_NEAR(Alive(emitter), 27, 1);
    StepSeconds(3);
    EXPECT_NEAR(Alive(emitter), 27 * 2.95, 1);
    // The oldest particles have flown 6.6 * 2.95, about 19.5, and the newest have just started, so
    // the average lies halfway, near 9.7.
    EXPECT_THAT(MiddleOfParticles(emitter), IsNear(0, 6.6 * 2.95 / 2, 0.3));

    Do(emitter, "SetAffectedByGravity", true);
    // Three seconds outlast a particle's life of 2.95, so those that started before gravity was
    // switched on no longer count.
    StepSeconds(3);
    EXPECT_LT(MiddleOfParticles(emitter).y, 0);
}

TEST_F(Effects, EmittersEndingColourFollowsItsStartUntilToldOtherwise) {
    // The colour is given with an alpha of 0, yet the ramp must show plain red: the alpha of this
    // property is not taken over.
    auto& emitter = Give<ZParticleParameterizableBehavior>(Add("Source"), Emitter, {{"Color", Red.WithAlpha(0)}});
    const auto colors = [&] {
        const Ramp<Color>& ramp = emitter.RootSystem()->settings.look.color;
        return std::pair(ramp.First(), ramp.Last());
    };
    EXPECT_EQ(colors(), std::pair(Red, Red));
    // Setting an ending colour separates it from the start, and the refresh that follows must not
    // join them again.
    Do(emitter, "SetEndingColor", Yellow);
    emitter.PropertiesUpdated();
    EXPECT_EQ(colors(), std::pair(Red, Yellow));

    emitter.SetEndingColorSameAsStartingColor(false);
    Do(emitter, "SetColor", Green);
    EXPECT_EQ(colors(), std::pair(Green, Yellow));
    // Joining them again copies the start at once, so the property itself reads green and not only
    // the ramp.
    emitter.SetEndingColorSameAsStartingColor(true);
    EXPECT_EQ(emitter.Get("Ending Color"), Value(Green));
}

TEST_F(Effects, KeepOneStepFromTheirSprite) {
    ZSceneObject& cat = Add("Cat");
    ZBehavior& sprite = Give(cat, "ZSpriteBehavior", {{"Depth Index", 5}});
    Effect& emitter = Give<Effect>(cat, Emitter, {{"SortOrder", "Behind"}});
    Effect& touch = Give<Effect>(cat, Touch, {{"Effect", "Star"}});
    // "Behind" is one below the sprite's 5 and the default one above it. Both must move along when
    // the sprite's index changes later.
    EXPECT_THAT(OrdersUnder(*emitter.EffectObject()), ElementsAre(4));
    EXPECT_THAT(OrdersUnder(*touch.EffectObject()), Each(6));

    Set(sprite, "Depth Index", 10);
    EXPECT_THAT(OrdersUnder(*emitter.EffectObject()), ElementsAre(9));
    EXPECT_THAT(OrdersUnder(*touch.EffectObject()), Each(11));
}

TEST_F(Effects, FlowTheWayTheyAreAimed) {
    for (const char* className : {"ZParticleSmokeBehavior", "ZParticleSteamBehavior", "ZParticleRocketFireBehavior",
                                  "ZParticleParameterizableBehavior"}) {
        for (const float direction : {0.f, 90.f, 180.f}) {
            Effect& effect = AddEffect(className, {{"Flow Direction", direction}});
            StepSeconds(2);
            // The difference is taken round the circle, so 359 against a direction of 0 counts as
            // 1 degree.
            EXPECT_NEAR(DeltaAngle(direction, zavvo::AngleOf(MiddleOfParticles(effect))), 0, 10) << className;
        }
    }
    Effect& waterfall = AddEffect(Surroundings, {{"Effect", "WaterFall"}});
    Step(5);
    const ParticleSystem& water = *SystemsOf(waterfall)[1];
    // Velocities are stored in the system's own space and must be turned into world space before
    // they can be compared with straight down.
    EXPECT_THAT(Normalized(water.ParticlesToWorld().Vector(water.Particles()[0].velocity)), IsNear(0, -1, 0.05));
}

TEST_F(Effects, WidthSpreadsAPresetAcrossItsFlow) {
    for (const char* className : {"ZParticleFireBehavior", "ZParticleSmokeBehavior", "ZParticleSteamBehavior"}) {
        Effect& narrow = AddEffect(className);
        Effect& wide = AddEffect(className, {{"Width", 100.f}});
        StepSeconds(2);
        const Rect narrowBounds = narrow.RootSystem()->Bounds(), wideBounds = wide.RootSystem()->Bounds();
        // Width acts across the flow only: the bounds grow sideways by more than 6, while the
        // height stays within 4.
        EXPECT_GT(wideBounds.width, narrowBounds.width + 6) << className;
        EXPECT_NEAR(wideBounds.height, narrowBounds.height, 4) << className;
    }
}

TEST_F(Effects, SurviveAnyValue) {
    for (const Symbol className : EffectClasses()) {
        Effect& effect = AddEffect(className);
        Play();
        // Zero, a negative, two huge numbers near the ends of what a float is used for, a text and
        // an empty value go to each action, whatever type it expects.
        for (const Value& value : {Value(0), Value(-1.f), Value(1e30f), Value(-3e38f), Value("Poof"), Value()}) {
            for (const ZProperty& action : effect.Actions())
                effect.InvokeMethod(action.propertyName, value);
            // One of the actions may have switched the effect off; switching it on again makes the
            // steps and the drawing below work with the odd values.
            effect.SetProperty("Active", true);
            Step(2);
            VerticesDrawn();
            // An effect may have no system left after such values, which counts as zero particles.
            EXPECT_LE(effect.RootSystem() ? effect.RootSystem()->Particles().size() : 0, ParticleSystem::MaxParticles);
        }
        Scene().ClearScene();
    }
}

TEST_F(Effects, ImpactWaitsToBeFiredAndCanBeFiredAgain) {
    AddEffect(Impact, {{"Effect", "Poof"}});
    Reload();
    // Reloading replaces the objects, so the effect has to be found again; the reference from
    // before must not be used.
    Effect& impact = BehaviorOf<Effect>(Find("Source"));
    Play(5);
    EXPECT_EQ(Alive(impact), 0);
    Do(impact, "RunEffect");
    Step(5);
    const std::size_t once = Alive(impact);
    EXPECT_GT(once, 0);
    Do(impact, "RunEffect");
    Step();
    // The second burst joins the first while that one is still alive, so the count doubles instead
    // of starting over.
    EXPECT_EQ(Alive(impact), 2 * once);
}

TEST_F(Effects, AListedNameBringsTheEffectBackAfterAnUnlistedOne) {
    for (const Symbol className : {Impact, Touch, Surroundings}) {
        Effect& effect = AddEffect(className);
        const Value first = effect.Get("Effect");
        // An unknown name removes the effect's node. Firing it then has nothing to act on, and the
        // first name must build the node again.
        Set(effect, "Effect", "Unheard Of");
        EXPECT_THAT(effect.GetNode().Children(), IsEmpty());
        Do(effect, "RunEffect");
        Set(effect, "Effect", first);
        Step(3);
        EXPECT_GT(Alive(effect), 0) << className;
    }
    Effect& portal = AddEffect("ZParticleShiningGroupBehavior", {{"Effect", "Gold Protal"}});
    // The handle turns false when its node is destroyed. It still holds after the name changes, so
    // both spellings stand for the same effect and nothing is rebuilt. The saved game keeps the
    // spelling it was given.
    const Handle<Node> shown = portal.EffectObject();
    EXPECT_THAT(Save(), HasSubstr("Gold Protal"));
    Set(portal, "Effect", "Gold Portal");
    EXPECT_TRUE(shown);
}

TEST_F(Effects, SwitchingKeepsTheOtherSettings) {
    // "Effect" comes last on purpose of the check: the system built for it must take over the
    // values set earlier. A size of 200 is a scale of 2, and the offset (1, 2) becomes (10, 20) in
    // engine units.
    Effect& impact = AddEffect(Impact, {{"Size", 200.f}, {"Offset", Vec3(1, 2, 0)}, {"Effect", "Zap"}});
    EXPECT_FLOAT_EQ(SystemsOf(impact).back()->Scale(), 2);
    EXPECT_THAT(impact.EffectObject()->Position(), IsNear(10, 20, 0.01));

    Effect& rain = AddEffect(Surroundings, {{"Flow Direction", 180.f}, {"Intensity", 4.f}, {"Effect", "Rain"}});
    EXPECT_EQ(rain.EffectObject()->LocalAngle(), 180);
    EXPECT_EQ(SystemsOf(rain).back()->settings.motion.speedMultiplier, 2);

    Effect& bomb = AddEffect("ZParticleExplosionsGroupBehavior", {{"Frequency", 7.f}, {"Effect", "Flash Bomb"}});
    EXPECT_EQ(SystemsOf(bomb).back()->settings.emission.duration, 7);
}

TEST_F(Effects, FrequencyIsTheWholeSecondsBetweenBursts) {
    Effect& touch = AddEffect(Touch);
    Play();
    Do(touch, "SetFrequency", 2.2f);
    EXPECT_EQ(touch.Get("Frequency"), Value(2));
    Set(touch, "Frequency", 0.5f);
    // Nothing is alive at 1.9 seconds and something is at 2.1, so a burst starts in between.
    StepSeconds(1.9f);
    EXPECT_EQ(Alive(touch), 0);
    StepSeconds(0.2f);
    EXPECT_GT(Alive(touch), 0);
}

TEST_F(Effects, StayDarkWhileSwitchedOffUntilFired) {
    for (const Symbol className : {Touch, Surroundings}) {
        Effect& effect = AddEffect(className, {{"Active", false}});
        Play();
        // Each class has its own list of names, so each gets one of its own. Neither the new name,
        // the looping nor the refresh may start an effect that is switched off; only firing it
        // does.
        Do(effect, "SetWhichParticle", className == Touch ? "Leaf" : "Leaves");
        Do(effect, "SetLooping", false);
        effect.PropertiesUpdated();
        Step(5);
        EXPECT_EQ(Alive(effect), 0) << className;
        Do(effect, "RunEffect");
        Step(5);
        EXPECT_GT(Alive(effect), 0) << className;
        Scene().ClearScene();
    }
}

TEST_F(Effects, FireworksBurstAroundTheObjectUntilSwitchedOff) {
    Effect& fireworks = Give<Effect>(Add("Source", {2, 0}), "ZParticleFireworksBehavior", {{"SortOrder", "Behind"}});
    Step();
    EXPECT_THAT(Bursts(), SizeIs(1));
    StepSeconds(5);
    // The number of bursts varies from run to run, hence a range and not a fixed count.
    EXPECT_THAT(Bursts(), SizeIs(AllOf(Ge(3), Le(6))));
    for (Node* burst : Bursts()) {
        // The object's x of 2 is 20 in engine units, and bursts may appear up to 11 away from it.
        EXPECT_THAT(burst->Position(), IsNear(20, 0, 11));
        EXPECT_THAT(OrdersUnder(*burst), Each(-1));
    }
    Do(fireworks, "SetEffectActive", false);
    // Switching off starts no new bursts, and those in the air end and remove their nodes within
    // this time.
    StepSeconds(2.1f);
    EXPECT_THAT(Bursts(), IsEmpty());
}

TEST_F(EditedEffects, PreviewWhileTheirObjectIsSelected) {
    Effect& emitter = AddEffect(Emitter);
    Node& node = emitter.GetNode();
    node.SendMessage("OnObjectDeselected");
    EXPECT_FALSE(emitter.RootSystem()->IsPlaying());
    node.SendMessage("OnObjectSelected");
    StepSeconds(2);
    // Two seconds at 27 a second make 54, so the preview begins with no particles left from
    // before.
    EXPECT_NEAR(Alive(emitter), 54, 1);

    Effect& fog = AddEffect(Surroundings, {{"Looping", false}});
    StepSeconds(1.1f);
    // In the editor a fog that does not loop ends its preview within 1.1 seconds, while in the
    // game it still runs after 4.9.
    EXPECT_FALSE(fog.RootSystem()->IsPlaying());
    Play();
    StepSeconds(4.9f);
    EXPECT_TRUE(fog.RootSystem()->IsPlaying());
    Stop();

    Effect& impact = AddEffect(Impact);
    for (const char* message : {"OnObjectSelected", "OnPress"}) {
        // The pause lets the burst before die out, so the particles counted after the message come
        // from that message alone.
        StepSeconds(2);
        EXPECT_EQ(Alive(impact), 0);
        impact.GetNode().SendMessage(message, true);
        Step();
        EXPECT_GT(Alive(impact), 0) << message;
    }
}

TEST_F(EditedEffects, StopLeavesOneEffectObjectEachAndTheSavedGameAsItWas) {
    ZSceneObject& source = Add("Source");
    for (const Symbol className : EffectClasses())
        Give(source, className);
    When(System(), "KeyDown", KeyCode::Space).Do(source, "CloneObject", source);
    // Taken after the cloning rule is added and before play, so the comparison at the end covers
    // the whole game including that rule.
    const Json before = SavedGame();
    const std::size_t systems = Node::FindComponents<ParticleSystem>().size();

    Play(2);
    Tap(KeyCode::Space);
    ASSERT_THAT(Clones(), SizeIs(1));
    // The clone's effects run by themselves, except the impact, which waits to be fired and so has
    // no particles.
    for (Effect* effect : Clones()[0]->GetNode().GetComponents<Effect>())
        EXPECT_EQ(ParticlesUnder(*effect->EffectObject()).empty(), effect->BehaviorClassName() == Impact)
            << effect->BehaviorClassName();
    for (Effect* effect : source.GetNode().GetComponents<Effect>()) {
        // These changes are made during play, and some replace or remove the effect's node.
        // Stopping must undo them all and leave one node for each effect.
        effect->SetProperty("Size", 30.f);
        effect->SetProperty("Effect", effect->BehaviorClassName() == Touch ? "Star" : "Unheard Of");
    }
    Step(2);
    Stop();

    EXPECT_THAT(source.GetNode().Children(), SizeIs(EffectClasses().size()));
    EXPECT_EQ(SavedGame(), before);
    // Deselecting ends the previews, and the wait lets leftover bursts go. What remains must be as
    // many systems as before play, so neither the clone nor a firework has left one behind.
    source.GetNode().SendMessage("OnObjectDeselected");
    StepSeconds(2.1f);
    EXPECT_THAT(Node::FindComponents<ParticleSystem>(), SizeIs(systems));
}

TEST_F(EditedEffects, AGroupsOwnerHandsEachEffectToItsMembers) {
    ZSceneObject& left = Add("Particles", {-1, 0});
    ZSceneObject& right = Add("Right", {1, 0});
    ZObject& owner = *Scene().groupManager.GroupObjects({&left, &right}).parent->GetComponent<ZObject>();
    Effect& emitter = Give<Effect>(owner, Emitter, {{"Apply To Members", true}});
    Effect& touch = Give<Effect>(owner, Touch, {{"Apply To Members", true}, {"Color", "Red"}});
    Step(3);
    const std::vector<Effect*> copies = left.GetNode().GetComponents<Effect>();
    // An assertion that ends the test, because the lines below index both copies. They come in the
    // order in which the owner got its effects.
    ASSERT_THAT(copies, SizeIs(2));
    EXPECT_EQ(copies[0]->Get("Color"), emitter.Get("Color"));
    EXPECT_EQ(copies[1]->Get("Color"), Value("Red"));
    EXPECT_GT(Alive(right), 0);
    // The owner has no particles of its own while its members show the effect: its count is just
    // their sum.
    EXPECT_EQ(Alive(owner), Alive(left) + Alive(right));

    // Saved while both effects still apply to the members, which the load further down relies on.
    const std::string saved = Save();
    Set(touch, "Apply To Members", false);
    Step(3);
    EXPECT_THAT(ParticlesUnder(*touch.EffectObject()), Not(IsEmpty()));
    owner.RemoveBehavior("Particles");
    Step();
    EXPECT_THAT(left.GetNode().GetComponents<Effect>(), IsEmpty());

    Load(saved);
    // The copies are not part of the saved game. Members have none after loading and get both when
    // play starts.
    EXPECT_THAT(Find("Right").GetNode().GetComponents<Effect>(), IsEmpty());
    Play(3);
    EXPECT_THAT(Find("Right").GetNode().GetComponents<Effect>(), SizeIs(2));
    EXPECT_GT(Alive(Find("Right")), 0);
}

TEST_F(Effects, TrailFollowsItsObjectAndGoesWithItsBehaviour) {
    ZSceneObject& comet = Add("Comet");
    ZBehavior& behavior = Give(comet, "ZTrailEffectBehavior", {{"Length", 20.f}, {"Glow", true}});
    const Handle<TrailRenderer> trail = comet.GetNode().GetComponentInTree<TrailRenderer>();
    EXPECT_EQ(trail->GetMaterial().blend, Blend::Additive);
    EXPECT_TRUE(trail->GetMaterial().texture);
    Do(behavior, "SetStartWidth", 50.f);
    // A width of 50 is 5 in engine units.
    EXPECT_EQ(trail->Style().startWidth, 5);
    for (int frame = 1; frame <= 20; ++frame) {
        MoveTo(comet, {0.1f * static_cast<float>(frame), 0});
        Step();
    }
    // The comet ends at 2, or 20 in engine units, moving 1 a frame. The last point is the far end
    // of the trail, 6 frames behind.
    EXPECT_THAT(trail->Points().back(), IsNear(14, 0, 0.1));

    comet.RemoveBehavior("Trail Effect");
    Step();
    // The handle turns false once the renderer is destroyed, which shows that the trail went with
    // its behaviour.
    EXPECT_FALSE(trail);
}

} // namespace
} // namespace zavvo
