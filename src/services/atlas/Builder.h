#pragma once

#include "services/atlas/DWMaxRectsBinPack.h"
#include "services/atlas/Data.h"

namespace zavvo::Atlas {

/// Lays out pictures of given sizes in as few and as small atlases as it can. It never touches pixels.
class Builder {
public:
    /// The size is that of the largest atlas. `forceSquare` makes the search for a smaller one halve both sides at
    /// once.
    Builder(int atlasWidth, int atlasHeight, int maxAllowedAtlasCount, bool allowOptimizeSize, bool forceSquare);

    void AddRect(int width, int height) { sourceRects.push_back({width, height}); }

    /// Returns how many sources found no place. One source larger than the largest atlas leaves them all without. It
    /// makes no atlas that would hold nothing, and so stops early for a source of no width or height.
    int Build();

    const std::vector<Data>& GetAtlasData() const { return atlases; }
    const std::vector<int>& GetRemainingRectIndices() const { return remainingRectIndices; }
    bool HasOversizeTextures() const { return oversizeTextures; }

    /// Packs one bin, and leaves in `sizes` those that did not fit.
    static DWMaxRectsBinPack FindBestBinPacker(int width, int height, std::vector<RectSize>& sizes, bool& allUsed);

    /// Sources are placed on a grid of 2 to this power pixels.
    int alignShift = 0;

private:
    RectSize AlignedSize(int sourceIndex) const;
    RectSize ChooseCell(RectSize largest, const std::vector<RectSize>& sizes) const;
    /// False, and no atlas, when none of the remaining sources finds a place.
    bool AddAtlas(RectSize largest);

    int atlasWidth;
    int atlasHeight;
    int maxAllowedAtlasCount;
    bool allowOptimizeSize;
    bool forceSquare;
    std::vector<RectSize> sourceRects;
    std::vector<Data> atlases;
    std::vector<int> remainingRectIndices;
    bool oversizeTextures = false;
};

} // namespace zavvo::Atlas
