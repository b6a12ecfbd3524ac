/*
 * Checks a packer that places one rectangle at a time in a bin of fixed size, and a builder that
 * takes all its sources first and then lays them out in atlases. The builder's tests add the
 * sources, call Build, and read the atlases and the indices of what found no place. An index is
 * the position in which a source was added.
 */
#include "services/atlas/Builder.h"
#include "services/atlas/DisjointRectCollection.h"

#include <random>

#include <gmock/gmock.h>

namespace zavvo::Atlas {
namespace {

using enum DWMaxRectsBinPack::FreeRectChoiceHeuristic;
using testing::ElementsAre;

TEST(AtlasPacker, EachHeuristicChoosesItsOwnPlace) {
    // A 10x4 rectangle in the corner of a 16x12 bin leaves 16x8 above it and 6x12 beside it.
    const struct {
        DWMaxRectsBinPack::FreeRectChoiceHeuristic method;
        // Its size is inserted and its corner is the place to be chosen. A 4x8 leaves 12 and 0
        // over in the space above, and 2 and 4 in the one beside. By the short side 0 beats 2, so
        // it goes above; by the long side 4 beats 12, so it goes beside.
        Rect expected;
    } cases[] = {
        {RectBestShortSideFit, {0, 4, 4, 8}},  {RectBestShortSideFit, {10, 0, 6, 2}},
        {RectBestLongSideFit, {10, 0, 4, 8}},  {RectBestAreaFit, {10, 0, 4, 8}},
        {RectBottomLeftRule, {10, 0, 5, 2}},   {RectContactPointRule, {0, 4, 5, 8}},
        {RectContactPointRule, {10, 0, 6, 4}},
    };
    for (const auto& [method, expected] : cases) {
        DWMaxRectsBinPack packer(16, 12, false);
        packer.Insert(10, 4, method);
        EXPECT_EQ(packer.Insert(expected.width, expected.height, method), expected) << int(method);
    }
}

TEST(AtlasPacker, TurnsARectangleOnlyWhenAllowedAndRefusesWhatDoesNotFit) {
    DWMaxRectsBinPack packer(8, 2, false);
    // A height of 0 is the sign of a refusal.
    EXPECT_EQ(packer.Insert(2, 8, RectBestAreaFit).height, 0);
    EXPECT_EQ(packer.Insert(0, 1, RectBestAreaFit).height, 0);
    // Init empties the bin and now allows turning, so the 2x8 lies down as 8x2, fills the bin and
    // leaves no room even for 1x1.
    packer.Init(8, 2, true);
    EXPECT_EQ(packer.Insert(2, 8, RectBestAreaFit), (Rect{0, 0, 8, 2}));
    EXPECT_EQ(packer.Occupancy(), 1);
    EXPECT_EQ(packer.Insert(1, 1, RectBestAreaFit).height, 0);
}

TEST(AtlasBuilder, ShrinksTheAtlasButNeverOutgrowsTheLargestOrDropsASourceThatFits) {
    const struct {
        RectSize largest;
        bool optimize, square;
        std::vector<RectSize> sources;
        RectSize expected;
        int remaining;
    } cases[] = {
        {{64, 64}, true, false, {{10, 10}, {20, 20}}, {32, 32}, 0},
        {{64, 64}, false, false, {{10, 10}, {20, 20}}, {64, 64}, 0},
        {{64, 64}, true, false, {{16, 30}}, {16, 32}, 0},
        {{64, 64}, true, true, {{16, 30}}, {32, 32}, 0},
        {{64, 64}, true, true, {{40, 40}, {40, 40}}, {64, 64}, 1},
        {{64, 32}, true, false, {{40, 10}}, {64, 32}, 0},
        {{100, 100}, true, false, {{25, 10}}, {25, 25}, 0},
    };
    for (const auto& [largest, optimize, square, sources, expected, remaining] : cases) {
        // One atlas is allowed, so of two 40x40 sources in 64x64 one remains, as 40 + 40 is more
        // than 64. A 16x30 gets 16x32, or 32x32 when it must be square. A largest size of 100 is
        // halved to 50 and then 25, which just holds a width of 25.
        Builder builder(largest.width, largest.height, 1, optimize, square);
        for (const RectSize& source : sources)
            builder.AddRect(source.width, source.height);
        EXPECT_EQ(builder.Build(), remaining);
        const Data& atlas = builder.GetAtlasData().at(0);
        EXPECT_EQ(std::pair(atlas.width, atlas.height), std::pair(expected.width, expected.height));
    }
}

TEST(AtlasBuilder, PlacesEverySourceOnceOnTheGridWithoutOverlap) {
    // A fixed seed, and braces that evaluate from left to right, give the same 120 sizes in every
    // run.
    std::mt19937 random(3);
    Builder builder(128, 64, 20, true, false);
    // A shift of 2 puts the corners on multiples of 4.
    builder.alignShift = 2;
    std::vector<RectSize> sources(120);
    for (RectSize& source : sources) {
        source = {int(1 + random() % 30), int(1 + random() % 30)};
        builder.AddRect(source.width, source.height);
    }
    ASSERT_EQ(builder.Build(), 0);
    EXPECT_GT(builder.GetAtlasData().at(0).occupancy, 0.9f);

    std::vector<int> timesPlaced(sources.size());
    for (const Data& atlas : builder.GetAtlasData()) {
        DisjointRectCollection taken;
        for (const Entry& entry : atlas.entries) {
            const Rect place{entry.x, entry.y, entry.w, entry.h};
            ++timesPlaced.at(entry.index);
            EXPECT_EQ(atlas.FindEntryWithIndex(entry.index), &entry);
            EXPECT_EQ((RectSize{entry.w, entry.h}), sources[entry.index]);
            // The coordinates are not negative, so the sum is 0 only if both remainders are.
            EXPECT_EQ(entry.x % 4 + entry.y % 4, 0);
            EXPECT_TRUE(Rect::IsContainedIn(place, {0, 0, atlas.width, atlas.height}));
            EXPECT_TRUE(taken.Add(place));
            // Overlaps the far corner of the place by one unit and must be refused, which shows
            // that the collection would notice an overlap.
            EXPECT_FALSE(taken.Add({place.Right() - 1, place.Top() - 1, 5, 5}));
        }
    }
    EXPECT_THAT(timesPlaced, testing::Each(1));
}

TEST(AtlasBuilder, OneOversizeSourceLeavesAllWithoutAPlace) {
    Builder builder(64, 64, 2, true, false);
    EXPECT_EQ(builder.Build(), 0);
    builder.AddRect(8, 8);
    EXPECT_EQ(builder.Build(), 0);
    builder.AddRect(65, 1);
    // Both are counted: the 8x8, which had a place a moment ago, loses it because 65 is wider than
    // 64.
    EXPECT_EQ(builder.Build(), 2);
    EXPECT_TRUE(builder.HasOversizeTextures());
    EXPECT_TRUE(builder.GetAtlasData().empty());
    EXPECT_THAT(builder.GetRemainingRectIndices(), ElementsAre(0, 1));
}

TEST(AtlasBuilder, StopsAtAnAtlasThatWouldHoldNothing) {
    for (const RectSize empty : {RectSize{0, 10}, RectSize{10, 0}, RectSize{0, 0}}) {
        // With a limit this high, the builder has to stop by itself once a source with an empty
        // side is all that is left. The sources before and after that one still share the first
        // atlas.
        Builder builder(64, 64, 2'000'000, true, false);
        builder.AddRect(8, 8);
        builder.AddRect(empty.width, empty.height);
        builder.AddRect(4, 4);
        EXPECT_EQ(builder.Build(), 1);
        ASSERT_EQ(builder.GetAtlasData().size(), 1u);
        EXPECT_EQ(builder.GetAtlasData()[0].entries.size(), 2u);
        EXPECT_THAT(builder.GetRemainingRectIndices(), ElementsAre(1));
        EXPECT_FALSE(builder.HasOversizeTextures());
    }
}

} // namespace
} // namespace zavvo::Atlas
