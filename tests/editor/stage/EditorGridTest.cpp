/*
 * Checks where the editor grid begins and ends and how many lines it has, for cameras on both
 * sides of zero.
 */
#include "editor/stage/EditorGrid.h"

#include <gtest/gtest.h>

namespace zavvo {
namespace {

TEST(EditorGrid, StartsOnAMultipleOfTenBelowTheViewAndReachesPastIt) {
    // The end is the start plus the view's size plus 16. The line counts follow the size as well:
    // 40 / 5 + 8 = 16, and 9.8 / 5, cut to 1, + 8 = 9.
    const struct {
        Vec2 camera;
        float halfHeight, aspect;
        Vec2 first, last;
        glm::ivec2 lines;
    } cases[] = {
        // 13 - 20 - 2 = -9, walked down to -10; 0 - 10 - 2 = -12, walked down to -20.
        {{13, 0}, 10, 2, {-10, -20}, {-10 + 40 + 16, -20 + 20 + 16}, {16, 12}},
        // 35 - 20 - 2 = 13, walked down to 10.
        {{35, 0}, 10, 2, {10, -20}, {10 + 40 + 16, -20 + 20 + 16}, {16, 12}},
        // Whole units count: -0.5 is 0 and 7.6 is 7, so 0 - 7 - 2 = -9 and -10; 12.9 - 4.9 is 12 - 4 - 2 = 6 and 0.
        {{-0.5f, 12.9f}, 4.9f, 1.55f, {-10, 0}, {-10 + 15.19f + 16, 0 + 9.8f + 16}, {11, 9}},
        {{-101, -3}, 2, 1, {-110, -10}, {-110 + 4 + 16, -10 + 4 + 16}, {8, 8}},
    };
    for (const auto& [camera, halfHeight, aspect, first, last, lines] : cases) {
        const EditorGrid::Layout grid = EditorGrid::LayOut(camera, halfHeight, aspect);
        const std::string at = std::to_string(camera.x) + ", " + std::to_string(camera.y);
        EXPECT_EQ(grid.first.x, first.x) << at;
        EXPECT_EQ(grid.first.y, first.y) << at;
        // The start is a whole multiple of ten and is compared exactly; the end carries fractions
        // such as 15.19.
        EXPECT_NEAR(grid.last.x, last.x, 1e-4) << at;
        EXPECT_NEAR(grid.last.y, last.y, 1e-4) << at;
        EXPECT_EQ(grid.lines, lines) << at;
    }
}

} // namespace
} // namespace zavvo
