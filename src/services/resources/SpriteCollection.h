#pragma once

#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zavvo {

struct SpriteData {
    std::string Name;
    SpritePtr Sprite;
};

/// Pictures by name.
struct SpriteCollection {
    std::vector<SpriteData> SpriteDatas;

    /// The first of exactly that name, or null.
    SpritePtr GetSprite(std::string_view name) const {
        const auto found = std::ranges::find(SpriteDatas, name, &SpriteData::Name);
        return found == SpriteDatas.end() ? nullptr : found->Sprite;
    }
};

} // namespace zavvo
