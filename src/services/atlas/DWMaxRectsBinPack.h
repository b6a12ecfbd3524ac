#pragma once

#include "services/atlas/Rect.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zavvo::Atlas {

/// Packs rectangles into one bin with the MaxRects algorithm: it keeps every largest free rectangle, overlapping or
/// not, and puts each newcomer in the corner of the one that suits it best.
class DWMaxRectsBinPack {
public:
    enum class FreeRectChoiceHeuristic {
        RectBestShortSideFit,
        RectBestLongSideFit,
        RectBestAreaFit,
        RectBottomLeftRule,
        RectContactPointRule
    };

    DWMaxRectsBinPack(int width, int height, bool rotations) { Init(width, height, rotations); }

    /// Empties the bin. With `rotations`, a rectangle may be placed turned by a quarter turn.
    void Init(int width, int height, bool rotations);

    /// Where the rectangle went; a height of 0 says that it fits nowhere.
    Rect Insert(int width, int height, FreeRectChoiceHeuristic method);
    /// Moves as many of `rects` as fit into `dst`, best first, and tells whether the bin now holds as many as were
    /// given.
    bool Insert(std::vector<RectSize>& rects, std::vector<Rect>& dst, FreeRectChoiceHeuristic method);

    /// The used share of the bin, from 0 to 1.
    float Occupancy() const;
    const std::vector<Rect>& UsedRectangles() const { return usedRectangles; }

private:
    /// Smaller is better; the second number breaks ties.
    using Score = std::pair<int64_t, int64_t>;

    struct Candidate {
        Rect node;
        Score score;
    };

    std::optional<Candidate> ScoreRect(RectSize size, FreeRectChoiceHeuristic method) const;
    Score ScoreNode(const Rect& node, const Rect& free, FreeRectChoiceHeuristic method) const;
    int ContactPointScoreNode(const Rect& node) const;
    void PlaceRect(const Rect& node);
    void PruneFreeList();

    int binWidth = 0;
    int binHeight = 0;
    bool allowRotations = false;
    std::vector<Rect> usedRectangles;
    std::vector<Rect> freeRectangles;
};

} // namespace zavvo::Atlas
