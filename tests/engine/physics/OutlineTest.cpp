/*
 * Paints test pictures, traces their visible parts into closed paths and checks those paths, both
 * by their points and by letting a body rest on the collider made from them. Paint measures from
 * the picture's centre, and TraceOutline divides pixels by its second argument, so the expected
 * points can be worked out by hand. The last test skips tracing and compares the convex pieces of
 * a random outline with what the collider itself says it contains.
 */
#include "PhysicsTest.h"
#include "engine/math/Random.h"
#include "engine/physics/PolygonCollider.h"
#include "platform/media/Image.h"

using testing::UnorderedElementsAre;

namespace zavvo {
namespace {

class Outlines : public PhysicsTest {};

/// `visible` is asked with the pixel's distance from the centre.
Image Paint(int width, int height, const std::function<bool(Vec2)>& visible) {
    // Hidden pixels get an alpha of 20, not 0, so a tracer that took faint pixels for visible
    // would fail here.
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.At(x, y).a = visible(Vec2(x, y) + 0.5f - Vec2(width, height) / 2.f) ? 255 : 20;
    }
    return image;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The piece must run counterclockwise: a point is inside if it lies to the right of no edge, and a
// point on an edge counts as inside.
bool ConvexPieceHolds(const ClosedPath& piece, Vec2 point) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (Cross(piece[(i + 1) % piece.size()] - piece[i], point - piece[i]) < 0)
            return false;
    }
    return true;
}

} // namespace

TEST_F(Outlines, ABallFallsIntoATracedU) {
    // Below the middle the distance is taken from the centre, above it from the vertical axis,
    // which gives a round bottom with straight walls. At 300 pixels to the unit the hollow has a
    // radius of 0.7, so a ball of 0.3 comes to rest at about y = -0.4. A collider that filled the
    // hollow would stop it above the rim, at y = 1.
    const Image cup = Paint(600, 600, [](Vec2 p) {
        const float fromAxis = glm::length(Vec2(p.x, std::min(p.y, 0.f)));
        return fromAxis > 210 && fromAxis < 300;
    });
    Add<PolygonCollider>({0, 0}, TraceOutline(cup, 300));
    const Thing ball = Ball({0.1f, 3}, 0.3f).Dynamic();
    ball.body.SetLinearDrag(1);
    Steps(400);
    EXPECT_THAT(ball.At(), IsNear(0, -0.39, 0.08));
}

TEST_F(Outlines, FollowHolesAndIslandsLargestFirstWithoutSpecks) {
    const Image image = Paint(400, 200, [](Vec2 p) {
        const float ring = glm::distance(p, {100, 0});
        return (ring > 60 && ring < 100) || (p.x < -150 && p.y < -70) || glm::distance(p, {-100, 50}) < 2;
    });
    const Outline outline = TraceOutline(image, 100);
    ASSERT_EQ(outline.size(), 3u);
    // The ring's outer edge of 100 pixels becomes radius 1, its hole of 60 becomes 0.6, and the
    // centre (100, 0) becomes (1, 0). The speck of radius 2 leaves no path.
    for (const auto& [path, radius] : {std::pair(outline[0], 1.f), {outline[1], 0.6f}}) {
        EXPECT_THAT(path.size(), testing::AllOf(testing::Ge(10u), testing::Le(32u)));
        for (const Vec2 point : path)
            EXPECT_NEAR(glm::distance(point, {1, 0}), radius, 0.015);
    }
    EXPECT_THAT(outline[2], UnorderedElementsAre(Vec2(-2, -1), Vec2(-1.5, -1), Vec2(-1.5, -0.7f), Vec2(-2, -0.7f)));
}

TEST_F(Outlines, KeepAHairlineAndGiveTheFrameOfAFullOrInvisiblePicture) {
    EXPECT_THAT(TraceOutline(Paint(400, 400, [](Vec2 p) { return std::abs(p.y) < 1; }), 1),
                testing::ElementsAre(UnorderedElementsAre(Vec2(-200, -1), Vec2(200, -1), Vec2(200, 1), Vec2(-200, 1))));
    for (const bool visible : {true, false}) {
        // Half of 1301 by 7 pixels is 650.5 by 3.5, which at half a pixel to the unit gives 1301
        // by 7.
        EXPECT_THAT(
            TraceOutline(Paint(1301, 7, [&](Vec2) { return visible; }), 0.5f),
            testing::ElementsAre(UnorderedElementsAre(Vec2(-1301, -7), Vec2(1301, -7), Vec2(1301, 7), Vec2(-1301, 7))));
    }
    EXPECT_THAT(TraceOutline(Image(), 300), testing::IsEmpty());
}

TEST_F(Outlines, SplitIntoPiecesThatCoverATangleExactlyOnce) {
    Random random(1);
    const auto anywhere = [&] { return Vec2{random.Range(-1, 1), random.Range(-1, 1)}; };
    for (int round = 0; round < 20; ++round) {
        Outline outline(2);
        for (int i = 0; i < 20; ++i) {
            outline[0].push_back(Direction(18.f * static_cast<float>(i)));
            // The second path has as many random points as the round's number, so the first rounds
            // also try an empty path, a single point and a bare line, and later ones cross
            // themselves.
            if (i < round)
                outline[1].push_back(anywhere());
        }
        // This node has no parent and so escapes the root's scale of ten: the collider is asked
        // about the same coordinates as the pieces.
        const Collider& whole = Node::Create("tangle").AddComponent<PolygonCollider>(outline);
        const std::vector<ClosedPath> pieces = SplitIntoConvexPieces(outline, 8);
        EXPECT_THAT(pieces, testing::Each(testing::SizeIs(testing::Le(8u))));
        for (int i = 0; i < 100; ++i) {
            const Vec2 point = anywhere();
            // The count is compared with a bool, so a point inside must lie in exactly one piece
            // and a point outside in none. Overlapping pieces fail as surely as gaps.
            ASSERT_EQ(std::ranges::count_if(pieces, [&](const auto& piece) { return ConvexPieceHolds(piece, point); }),
                      whole.Contains(point));
        }
    }
}

} // namespace zavvo
