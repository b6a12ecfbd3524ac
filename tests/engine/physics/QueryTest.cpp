/*
 * Asks the physics world what lies along a ray, inside a circle or at a point, and compares the
 * answers with the Things placed beforehand. Things are placed in metres, but queries, bounds and
 * hit distances use world units, ten to the metre. Several tests move or scale a node and ask
 * again without a step, so queries have to see the current pose.
 */
#include "PhysicsTest.h"
#include "engine/physics/PolygonCollider.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace zavvo {
namespace {

class Queries : public PhysicsTest {};

/// A square of 4 with a square hole of 2.
const Outline Frame = {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

} // namespace

TEST_F(Queries, ARayHitsWhatItStartsInAndThenEachColliderOnceByDistance) {
    const Thing frame = Add<PolygonCollider>({10, 0}, Frame);
    const Thing ball = Ball({4, 0});
    ball.collider.SetTrigger(true);
    const Thing start = Box({0, 0});
    Box({-2, 0});
    Box({20, 0});

    // The direction has length 3, yet distances come out in world units: the ball's near side at
    // 35 is 34 from the start at 1. The ray ends at 151, before the box whose near side is at 195,
    // and the frame counts once although the ray passes through both of its walls.
    const std::vector<RayHit> hits = Physics::RaycastAll({1, 0}, {3, 0}, 150);
    ASSERT_THAT(hits, ElementsAre(Field(&RayHit::collider, &start.collider), Field(&RayHit::collider, &ball.collider),
                                  Field(&RayHit::collider, &frame.collider)));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 34, 0.001);
    EXPECT_THAT(hits[2].point, IsNear(80, 0, 0.001));
    EXPECT_THAT(hits[2].normal, IsNear(-1, 0, 0.001));

    start.MoveTo({0, 3});
    EXPECT_EQ(Physics::Raycast({1, 0}, {1, 0}, 150)->collider, &ball.collider);
    // This ray starts inside the frame's hole, whose upper edge is at y = 10, and ends at 9.
    EXPECT_FALSE(Physics::Raycast({100, 0}, {0, 1}, 9));
}

TEST_F(Queries, AProbeFromJustUnderARestingBodyFindsTheGroundButNoWall) {
    const Thing ground = Ground();
    for (const float height : {1.f, 0.1f, 0.04f}) {
        const Thing box = Box({height * 40, height}, {height, height}).Dynamic();
        Box({box.At().x + height / 2 + 0.515f, 1});
        Steps(100);
        const Rect bounds = box.collider.Bounds();
        // The origin lies a twentieth of the box's height below its underside, so it is inside the
        // ground just if the box rests closely enough. For a height of 0.04 metres that leaves
        // 0.02 world units. The wall's side is 0.25 units to the right of the ray.
        const Vec2 origin(bounds.Max().x - 0.1f, bounds.Center().y - 0.55f * bounds.height);
        EXPECT_THAT(Physics::RaycastAll(origin, {0, 1}, 0.25f * bounds.height + 0.05f),
                    testing::UnorderedElementsAre(Field(&RayHit::collider, &ground.collider),
                                                  Field(&RayHit::collider, &box.collider)))
            << height;
    }
}

TEST_F(Queries, ShapesAreScaledMirroredAndTurnedWithTheirNode) {
    const Thing wedge = Add<PolygonCollider>({1, 0}, Outline{{{0, 0}, {2, 0}, {0, 1}}});
    wedge.collider.SetOffset({1, 0});
    Steps();
    wedge.node.SetLocalScale({-2, 1, 1});
    wedge.node.SetLocalAngle(90);
    // Offset first, then scale, turn and position: the corner (2, 0) becomes (3, 0), (-6, 0), (0,
    // -6) and (1, -6), which is (10, -60) in the world.
    EXPECT_THAT(wedge.collider.Bounds().Min(), IsNear(0, -60, 0.001));
    EXPECT_THAT(wedge.collider.Bounds().Max(), IsNear(10, -20, 0.001));
    // The second point is inside the bounds but beyond the slanted side, which is at x = 6.25 for
    // y = -45. The third was inside the wedge as it stood at the last step.
    for (const auto& [point, inside] : {std::pair(Vec2(8, -45), true), {{2, -45}, false}, {{25, 2}, false}}) {
        EXPECT_EQ(wedge.collider.Contains(point), inside);
        EXPECT_EQ(Physics::OverlapCircle(point, 0.5f).size(), inside);
    }

    const Thing ball = Ball({50, 0});
    ball.node.SetLocalScale({1, -3, 1});
    // A circle stays a circle under uneven scale and takes the larger factor without its sign: 0.5
    // * 3 * 10 gives a radius of 15.
    EXPECT_EQ(ball.collider.Bounds(), (Rect{485, -15, 30, 30}));
    EXPECT_THAT(Physics::OverlapCircle({516, 0}, 2), ElementsAre(&ball.collider));
}

TEST_F(Queries, APickOnlyColliderIsFoundAtAPointAndTouchesNothing) {
    const Thing frame = Add<PolygonCollider>({0, 0}, Frame);
    const Thing pick = Box({0, 0}, {3, 3});
    pick.collider.SetPickOnly(true);
    Box({0, 0}, {9, 9}).collider.SetEnabled(false);
    Steps();
    // At x = 12 the point is in the frame's wall, from 10 to 20, and in the pick box, which
    // reaches to 15. At the centre it is in the frame's hole, so the pick box alone is left.
    EXPECT_THAT(Physics::CollidersAt({12, 0}), ElementsAre(&frame.collider, &pick.collider));
    EXPECT_THAT(Physics::CollidersAt({0, 0}), ElementsAre(&pick.collider));
    EXPECT_THAT(Physics::OverlapCircle({0, 0}, 100), ElementsAre(&frame.collider));
    EXPECT_EQ(frame.log.events, "");

    // With no width left the collider covers no point, not even its own centre.
    pick.node.SetLocalScale({0, 1, 1});
    EXPECT_THAT(Physics::CollidersAt({0, 0}), IsEmpty());
}

} // namespace zavvo
