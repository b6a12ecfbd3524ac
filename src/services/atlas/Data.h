#pragma once

#include <algorithm>
#include <vector>

namespace zavvo::Atlas {

/// Where one source lies in its atlas, in pixels.
struct Entry {
    int index = 0; ///< Of the source, in the order of adding.
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool flipped = false; ///< Stored turned by a quarter turn. `Builder` keeps every source upright.
};

/// The layout of one atlas.
struct Data {
    int width = 0;
    int height = 0;
    float occupancy = 0;
    std::vector<Entry> entries;

    const Entry* FindEntryWithIndex(int index) const {
        const auto found = std::ranges::find(entries, index, &Entry::index);
        return found == entries.end() ? nullptr : &*found;
    }
};

} // namespace zavvo::Atlas
