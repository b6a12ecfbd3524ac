#pragma once

#include "engine/render/Sprite.h"
#include "platform/media/Font.h"
#include "runtime/infra/Singletons.h"

namespace zavvo {

/// The fonts that a game's labels can use, and the picture of its buttons.
class FontManager final : public LocalSingletonBehaviour<FontManager> {
public:
    /// The default font for a name that is not listed.
    Font FontNamed(std::string_view name) const;

    /// Never empty; the first is the default. Saved games hold the names.
    std::vector<Font> newfonts;
    std::vector<std::string> newfontsNames;
    /// Nearly white, for tinting, with corners that keep their size: some 20 units each.
    SpritePtr defaultButton;

private:
    void DoAwake() override;
};

} // namespace zavvo
