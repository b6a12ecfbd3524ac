/*
 * Fills a bin one rectangle at a time. Both `Insert` methods ask `ScoreRect` for the best place
 * among the free rectangles and hand it to `PlaceRect`, which cuts it out of the free rectangles
 * it overlaps, prunes the list and records the place as used. Scores depend on the free list, and
 * for the contact rule on the used one, so they hold only until the next placement.
 */
#include "services/atlas/DWMaxRectsBinPack.h"

#include "services/atlas/DisjointRectCollection.h"

#include <algorithm>

namespace zavvo::Atlas {
namespace {

int64_t Area(const Rect& rect) {
    // In 64 bits, since 50000 x 50000 is 2,500,000,000, past the range of a 32-bit int.
    return int64_t{rect.width} * rect.height;
}

int CommonIntervalLength(int start1, int end1, int start2, int end2) {
    // Intervals that lie apart give a negative difference, which becomes 0; 0 to 3 and 1 to 6
    // share 2.
    return std::max(0, std::min(end1, end2) - std::max(start1, start2));
}

/// When `used` overlaps `free`, appends what it leaves of it on each side and returns true.
bool SplitFreeNode(const Rect& free, const Rect& used, std::vector<Rect>& pieces) {
    if (DisjointRectCollection::IsDisjoint(free, used))
        return false;
    // Each piece runs the full length of `free`, so pieces overlap at the corners: cutting 4 x 3
    // from the origin of 10 x 10 leaves 10 x 7 above and 6 x 10 on the right. Sides where `used`
    // reaches or passes the edge give a length of 0 or less and are dropped.
    for (const Rect& piece : {Rect{free.x, free.y, free.width, used.y - free.y},
                              Rect{free.x, used.Top(), free.width, free.Top() - used.Top()},
                              Rect{free.x, free.y, used.x - free.x, free.height},
                              Rect{used.Right(), free.y, free.Right() - used.Right(), free.height}}) {
        if (!piece.IsEmpty())
            pieces.push_back(piece);
    }
    return true;
}

} // namespace

void DWMaxRectsBinPack::Init(int width, int height, bool rotations) {
    binWidth = width;
    binHeight = height;
    allowRotations = rotations;
    usedRectangles.clear();
    freeRectangles = {{0, 0, width, height}};
}

Rect DWMaxRectsBinPack::Insert(int width, int height, FreeRectChoiceHeuristic method) {
    const auto best = ScoreRect({width, height}, method);
    if (!best)
        return {};
    PlaceRect(best->node);
    return best->node;
}

bool DWMaxRectsBinPack::Insert(std::vector<RectSize>& rects, std::vector<Rect>& dst, FreeRectChoiceHeuristic method) {
    const size_t given = rects.size();
    dst.clear();
    while (true) {
        std::optional<Candidate> best;
        auto chosen = rects.end();
        for (auto size = rects.begin(); size != rects.end(); ++size) {
            const auto candidate = ScoreRect(*size, method);
            if (candidate && (!best || candidate->score < best->score)) {
                best = candidate;
                chosen = size;
            }
        }
        if (!best)
            return usedRectangles.size() == given;
        PlaceRect(best->node);
        dst.push_back(best->node);
        rects.erase(chosen);
    }
}

float DWMaxRectsBinPack::Occupancy() const {
    int64_t used = 0;
    for (const Rect& rect : usedRectangles)
        used += Area(rect);
    return used == 0 ? 0 : static_cast<float>(used) / static_cast<float>(Area({0, 0, binWidth, binHeight}));
}

std::optional<DWMaxRectsBinPack::Candidate> DWMaxRectsBinPack::ScoreRect(RectSize size,
                                                                         FreeRectChoiceHeuristic method) const {
    std::optional<Candidate> best;
    const auto consider = [&](const Rect& free, int width, int height) {
        const Rect node{free.x, free.y, width, height};
        // Refusing empty nodes lets the height of 0 that `Insert` returns mean failure alone, and
        // keeps sizes of 0 out of the used list.
        if (node.IsEmpty() || width > free.width || height > free.height)
            return;
        const Score score = ScoreNode(node, free, method);
        if (!best || score < best->score)
            best = {node, score};
    };
    for (const Rect& free : freeRectangles) {
        consider(free, size.width, size.height);
        if (allowRotations)
            consider(free, size.height, size.width);
    }
    return best;
}

DWMaxRectsBinPack::Score DWMaxRectsBinPack::ScoreNode(const Rect& node, const Rect& free,
                                                      FreeRectChoiceHeuristic method) const {
    // The braces select the overload that returns values; the one for two arguments would return
    // references to temporaries that are gone by the next line. A 4 x 5 node in a 10 x 6 space
    // leaves 6 and 1, so the short side is 1 and the long one 6.
    const auto [shortSide, longSide] = std::minmax({free.width - node.width, free.height - node.height});
    switch (method) {
        using enum FreeRectChoiceHeuristic;
    case RectBestShortSideFit: return {shortSide, longSide};
    case RectBestLongSideFit: return {longSide, shortSide};
    case RectBestAreaFit: return {Area(free) - Area(node), shortSide};
    case RectBottomLeftRule: return {node.Top(), node.x};
    // Negated, since more contact is better but the smaller score wins.
    case RectContactPointRule: return {-ContactPointScoreNode(node), 0};
    }
    return {};
}

int DWMaxRectsBinPack::ContactPointScoreNode(const Rect& node) const {
    int contact = 0;
    if (node.x == 0 || node.Right() == binWidth)
        contact += node.height;
    if (node.y == 0 || node.Top() == binHeight)
        contact += node.width;
    for (const Rect& used : usedRectangles) {
        if (used.x == node.Right() || used.Right() == node.x)
            contact += CommonIntervalLength(used.y, used.Top(), node.y, node.Top());
        if (used.y == node.Top() || used.Top() == node.y)
            contact += CommonIntervalLength(used.x, used.Right(), node.x, node.Right());
    }
    return contact;
}

void DWMaxRectsBinPack::PlaceRect(const Rect& node) {
    // Collected apart, because adding to the free list would invalidate the loop over it.
    std::vector<Rect> untouched;
    std::vector<Rect> pieces;
    for (const Rect& free : freeRectangles) {
        if (!SplitFreeNode(free, node, pieces))
            untouched.push_back(free);
    }
    freeRectangles = std::move(untouched);
    freeRectangles.insert(freeRectangles.end(), pieces.begin(), pieces.end());
    PruneFreeList();
    usedRectangles.push_back(node);
}

// Ties between places go by the order of this list, so it matters that the earlier of two equal rectangles goes.
void DWMaxRectsBinPack::PruneFreeList() {
    for (auto rect = freeRectangles.begin(); rect != freeRectangles.end();) {
        // A rectangle lies inside itself, so it must be left out of the test. Of two equal ones
        // the first is erased, and the second then no longer has it as a cover.
        const bool covered = std::ranges::any_of(
            freeRectangles, [&](const Rect& other) { return &other != &*rect && Rect::IsContainedIn(*rect, other); });
        rect = covered ? freeRectangles.erase(rect) : rect + 1;
    }
}

} // namespace zavvo::Atlas
