#include "replay/Replay.h"
#include "support/GameBuilder.h"
#include "support/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zavvo {
namespace {

/// The fingerprint of the document that the scene below reaches. Only a change that is meant to make saved games play
/// differently changes it.
constexpr std::uint64_t Anchor = 0x49b1300c6dcb1d3d;

constexpr int Frames = 360;
constexpr std::uint64_t Seed = 24;

/// FNV-1a of 64 bits, which every machine computes alike.
std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

/// The document as one line, without the time and the version of the program that wrote it, which say nothing of how
/// the game plays.
std::string Canonical(std::string_view document) {
    Json parsed = Json::parse(document);
    parsed.erase("Modified Timestamp");
    parsed.erase("Builder Version");
    return WriteJson(parsed);
}

/// Plays a game in the player's engine, as the replay program does.
class DeterminismAnchor : public testing::Test, private LogCapture, protected Replay, protected GameBuilder {
protected:
    DeterminismAnchor() : Replay({.seed = Seed}), GameBuilder(NoScene()) {}
    ~DeterminismAnchor() override { EXPECT_THAT(errors, testing::IsEmpty()) << "These errors were logged"; }

    /// With a size that survives loading.
    static ZSceneObject& Place(const std::string& name, Vec2 position, Vec2 size, float degrees = 0) {
        ZSceneObject& object = Add(name, position, size);
        Set(object, "Edit Collider", true);
        Set(object, "Rotation", degrees);
        return object;
    }
    static ZSceneObject& Weigh(ZSceneObject& object, float kilograms) {
        Give(object, "ZPhysicsBehavior", {{"Mass", kilograms}});
        return object;
    }

    /// A motorised hinge swings a heavy bob round a pivot, through a stack of crates on a slope. Every 0.4 s a dropper
    /// moves to a random place and clones a ball there. The balls' landings on the slope are counted, and so are those
    /// that fall off the world, which are removed into the pool that later clones come from. Holding Space pushes the
    /// bob, and touching the slope makes every crate jump.
    static std::string BuildScene() {
        ZGlobalNumberBehavior& drift = AddNumber("Drift");
        Set(drift, "IsRandom", true);
        Set(drift, "RandomGenerationEveryFrame", true);
        Set(drift, "RandomMinValue", -2.5f);
        Set(drift, "RandomMaxValue", 1.5f);
        ZGlobalNumberBehavior& landings = AddNumber("Landings");
        ZGlobalNumberBehavior& removals = AddNumber("Removals");

        ZSceneObject& slope = Place("Slope", {0, -1.4f}, {6, 0.2f}, -6);
        for (int i = 0; i < 4; ++i)
            Weigh(Place("Crate", {-0.3f + 0.03f * i, -1.05f + 0.4f * i}, {0.38f, 0.38f}), 1.f + i).SetClass("Crate");

        ZSceneObject& pivot = Place("Pivot", {-0.4f, 1.5f}, {0.1f, 0.1f});
        ZSceneObject& bob = Place("Bob", {1.2f, 1.5f}, {0.5f, 0.5f});
        Set(bob, "Collider", "Circle");
        Weigh(bob, 8);
        Give(pivot, "ZHingeJointBehavior", {{"Join To", "Bob"}, {"MotorSpeed", 100.f}});

        ZSceneObject& ball = Place("Ball", {-2.6f, 1}, {0.24f, 0.24f});
        Set(ball, "Collider", "Circle");
        Weigh(ball, 1).SetClass("Ball");
        ZSceneObject& dropper = Place("Dropper", {0, 1.7f}, {0.2f, 0.2f});
        Set(dropper.BaseBehavior(), "Collider Active", false);

        When(System(), "RepeatAfterTime", 0.4f).Do(dropper, "SetXPosition", drift).Do(dropper, "CloneObject", ball);
        When(Every("Ball"), "CollidedWithObject", slope).Do(landings, "Increase");
        When(Every("Ball"), "IsBelowCoordinate", -2.5f).Do(removals, "Increase").Do(Affected("Ball"), "RemoveClone");
        When(System(), "KeyPressed", KeyCode::Space).Do(bob, "AddForceLeft", 60.f);
        When(slope, "TouchDown").Do(Every("Crate"), "SetVelocity", Vec3(0, 3, 0));
        return Save();
    }

    /// Space is held for half a second, and the slope is touched where it crosses the middle of the screen.
    static constexpr std::string_view Input = "60 key Space down\n"
                                              "75 key Space up\n"
                                              "200 pointer down 960 120\n"
                                              "202 pointer up 960 120\n";

    static float Count(Symbol variable) {
        return ZGlobalParametersManager::I().GlobalObject()->GetBehaviorByName(variable)->Get("CurrentValue").ToFloat();
    }
};

} // namespace

TEST_F(DeterminismAnchor, AFixedSceneReachesTheDocumentItAlwaysHas) {
    Start(BuildScene(), InputScript(Input));
    for (int frame = 0; frame < Frames; ++frame)
        PlayFrame();

    // The scene still does what it is here for.
    EXPECT_GT(Count("Landings"), 5);
    EXPECT_GT(Count("Removals"), 0);
    EXPECT_GE(Clones().size(), 10);
    EXPECT_NEAR(glm::distance(PositionOf(Find("Bob")), PositionOf(Find("Pivot"))), 1.6f, 0.05f);

    const std::string reached = Canonical(Save());
    EXPECT_EQ(Fingerprint(reached), Anchor) << fmt::format(
        "The scene reached another document than it always has, so saved games may now play or save differently. "
        "That must be deliberate: if it is, set Anchor to 0x{:016x} in the same commit, and say in its message what "
        "games now do differently.",
        Fingerprint(reached));
}

} // namespace zavvo
