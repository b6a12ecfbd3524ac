// A clone that goes back to the pool is taken again later, as it was left: whatever a behaviour keeps beyond its
// properties (a timer, a running task, a changed colour) must be put back by `PrepareForOutOfPool`, or the second use
// differs from the first. These tests take a clone of each class twice and compare it with a fresh one beside it.

#include "behaviours/Behaviors.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/RuntimeBehaviors.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <cmath>

namespace zavvo {
namespace {

std::vector<std::string> EveryClass() {
    RegisterRuntimeBehaviors();
    RegisterBehaviors();
    std::vector<std::string> names;
    for (const Symbol name : ComponentHelper::ClassNames())
        names.push_back(name.Text());
    return names;
}

class PooledClone : public EditorGameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Frames of the first use, which are no multiple of a common period, so that a timer that is not put back is
    /// out of step in the second.
    static constexpr int FirstUse = 97;
    /// The two are compared every few frames of the second use, long enough for a blink, a fade or a tween to show.
    static constexpr int Checks = 13;
    static constexpr int FramesApart = 7;

    /// What the clone shows and holds, with positions from where it started.
    static std::vector<std::string> StateOf(const ZSceneObject& clone, Vec2 start) {
        std::vector<std::string> lines;
        for (const ZBehavior* behavior : clone.Behaviors()) {
            for (const ZProperty& property : behavior->Properties()) {
                // Each new clone comes to the front of the depth order, and these two were put apart.
                if (property.propertyName != "Depth Index" && property.propertyName != "Position")
                    lines.push_back(fmt::format("{}.{} = {}", behavior->BehaviorName().View(),
                                                property.propertyName.View(), property.value.ToText()));
            }
        }
        AddNode(clone.GetNode(), start, lines);
        return lines;
    }

private:
    /// To the shown digits, and with no sign on a zero: a hair below the start and a hair above read alike.
    static float Rounded(float value) { return std::round(value * 1000) / 1000 + 0.0f; }

    /// A child where it lies on its parent.
    static void AddNode(const Node& node, std::optional<Vec2> start, std::vector<std::string>& lines) {
        const Vec2 at = start ? Vec2(node.Position()) / World::UnitsPerMetre - *start
                              : Vec2(node.LocalPosition()) / World::UnitsPerMetre;
        const Vec3 scale = node.LocalScale();
        lines.push_back(fmt::format("node {}: active {}, at {:.3f},{:.3f}, angle {:.2f}, scale {:.3f},{:.3f}",
                                    node.Name(), node.IsActive(), Rounded(at.x), Rounded(at.y), node.Angle(), scale.x,
                                    scale.y));
        if (const auto* sprite = node.GetComponent<SpriteRenderer>()) {
            const Color color = sprite->GetColor();
            lines.push_back(fmt::format("  sprite {} {:.3f},{:.3f},{:.3f},{:.3f}", sprite->Enabled(), color.r, color.g,
                                        color.b, color.a));
        }
        for (const Node* child : node.Children())
            AddNode(*child, std::nullopt, lines);
    }
};

TEST_P(PooledClone, TakenAgainIsAsAFreshOne) {
    const Symbol className = GetParam();
    if (className == "ZCameraBehavior")
        GTEST_SKIP() << "its object stands where the camera looks, so the two cannot be put apart";
    ZSceneObject& gun = Add("Gun", {0, -3});
    ZSceneObject& shot = Add("Shot", {0, 2});
    if (!shot.GetBehaviorByClassName(className) && !shot.AddBehavior(className))
        GTEST_SKIP() << "not a behaviour of a scene object";
    shot.GetBehaviorByClassName(className)->ObjectAddedToScene(nullptr);
    When(gun, "TouchDown").Do(gun, "CloneObject", shot);
    Play();

    Do(gun.BaseBehavior(), "CloneObject", shot);
    const Handle<ZSceneObject> first = Clones().back();
    if (!first->GetBehaviorByClassName(className))
        GTEST_SKIP() << "not copied to a clone";
    Step(FirstUse);
    Do(first->BaseBehavior(), "RemoveClone");
    Step();

    // The pool lends its six waiting clones first, and then the one that came back.
    for (int i = 0; i < 7; ++i)
        Do(gun.BaseBehavior(), "CloneObject", shot);
    const std::vector<ZSceneObject*> clones = Clones();
    ASSERT_EQ(clones.size(), 7u);
    ASSERT_EQ(clones.back(), first.Get());
    ZSceneObject& fresh = *clones[5];
    ZSceneObject& reused = *first;
    // Apart, so that neither touches the other or the source; and one above the other, since an entrance from the
    // side starts at that edge of the screen, and the one further from it would have further to come.
    const Vec2 freshAt{2, -1};
    const Vec2 reusedAt{2, 1};
    MoveTo(fresh, freshAt);
    MoveTo(reused, reusedAt);
    for (int check = 1; check <= Checks && !HasFailure(); ++check) {
        Step(FramesApart);
        const std::vector<std::string> again = StateOf(reused, reusedAt);
        const std::vector<std::string> anew = StateOf(fresh, freshAt);
        ASSERT_EQ(again.size(), anew.size());
        for (std::size_t i = 0; i < again.size(); ++i)
            EXPECT_EQ(again[i], anew[i]) << "taken again, and fresh, after " << check * FramesApart << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, PooledClone, testing::ValuesIn(EveryClass()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace zavvo
