/*
 * Spreads the added sizes over atlases: `Build` lists the sources as remaining, then adds atlases
 * until nothing remains, the count is reached or an atlas stays empty. For an atlas, trial
 * packings choose the size, a final packing places what fits, and the placed sources leave the
 * list. Packing works in grid cells, which `AddAtlas` turns back into pixels.
 */
#include "services/atlas/Builder.h"

#include <numeric>

namespace zavvo::Atlas {

Builder::Builder(int atlasWidth, int atlasHeight, int maxAllowedAtlasCount, bool allowOptimizeSize, bool forceSquare)
    : atlasWidth(atlasWidth), atlasHeight(atlasHeight), maxAllowedAtlasCount(maxAllowedAtlasCount),
      allowOptimizeSize(allowOptimizeSize), forceSquare(forceSquare) {}

int Builder::Build() {
    atlases.clear();
    remainingRectIndices.resize(sourceRects.size());
    std::iota(remainingRectIndices.begin(), remainingRectIndices.end(), 0);

    // Rounds down where `AlignedSize` rounds up, so no placement passes the edge in pixels: with a
    // shift of 2, a side of 1023 has 255 cells, and a source of 1021 needs 256.
    const RectSize largest{atlasWidth >> alignShift, atlasHeight >> alignShift};
    oversizeTextures = std::ranges::any_of(remainingRectIndices, [&](int index) {
        const RectSize size = AlignedSize(index);
        return std::max(size.width, size.height) > std::max(largest.width, largest.height) ||
               std::min(size.width, size.height) > std::min(largest.width, largest.height);
    });
    // What the first atlas left, as a source of no width or height, finds no place in the next.
    while (!oversizeTextures && !remainingRectIndices.empty() && std::ssize(atlases) < maxAllowedAtlasCount &&
           AddAtlas(largest)) {
    }
    return static_cast<int>(remainingRectIndices.size());
}

DWMaxRectsBinPack Builder::FindBestBinPacker(int width, int height, std::vector<RectSize>& sizes, bool& allUsed) {
    DWMaxRectsBinPack packer(width, height, false);
    std::vector<Rect> placed;
    allUsed = packer.Insert(sizes, placed, DWMaxRectsBinPack::FreeRectChoiceHeuristic::RectBestAreaFit);
    return packer;
}

RectSize Builder::AlignedSize(int sourceIndex) const {
    const int align = (1 << alignShift) - 1;
    const RectSize& size = sourceRects[sourceIndex];
    return {(size.width + align) >> alignShift, (size.height + align) >> alignShift};
}

// Halves the cell until it is more than half full, or steps back to the last one that held everything.
RectSize Builder::ChooseCell(RectSize largest, const std::vector<RectSize>& sizes) const {
    RectSize cell = largest;
    RectSize previous = largest;
    // Needs at least one size: an empty list fits every bin with an occupancy of 0, and the
    // halving would not end.
    while (allowOptimizeSize) {
        std::vector<RectSize> unplaced = sizes;
        bool allUsed = false;
        const float occupancy = FindBestBinPacker(cell.width, cell.height, unplaced, allUsed).Occupancy();
        if (!allUsed)
            return previous;
        // Over half full, a bin of half the area could not hold everything, so no further trial is
        // needed.
        if (occupancy > 0.5f)
            break;
        previous = cell;
        // `previous` stays fixed while `cell` shrinks, so without `forceSquare` one side is halved
        // per round: 1024 x 1024, 512 x 1024, 512 x 512.
        if (forceSquare || previous.width >= previous.height)
            cell.width /= 2;
        if (forceSquare || previous.width < previous.height)
            cell.height /= 2;
    }
    return cell;
}

bool Builder::AddAtlas(RectSize largest) {
    std::vector<RectSize> sizes;
    for (const int index : remainingRectIndices)
        sizes.push_back(AlignedSize(index));
    const RectSize cell = ChooseCell(largest, sizes);
    bool allUsed = false;
    const DWMaxRectsBinPack packer = FindBestBinPacker(cell.width, cell.height, sizes, allUsed);
    if (packer.UsedRectangles().empty())
        return false;

    Data atlas{cell.width << alignShift, cell.height << alignShift, packer.Occupancy()};
    for (const Rect& place : packer.UsedRectangles()) {
        // The packer reports sizes, not sources, so the first remaining source of that cell size
        // takes the place. Equal cell sizes can stand for different pixel sizes, hence the entry's
        // size comes from the source.
        const auto index = std::ranges::find(remainingRectIndices, RectSize{place.width, place.height},
                                             [this](int source) { return AlignedSize(source); });
        const RectSize& source = sourceRects[*index];
        atlas.entries.push_back({*index, place.x << alignShift, place.y << alignShift, source.width, source.height});
        remainingRectIndices.erase(index);
    }
    atlases.push_back(std::move(atlas));
    return true;
}

} // namespace zavvo::Atlas
