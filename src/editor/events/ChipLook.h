#pragma once

#include "editor/events/ChipValue.h"
#include "platform/graphics/Texture.h"
#include "services/assets/AssetGroup.h"

namespace zavvo {

class ZBehavior;

/// What a chip or an item of the picker shows beside its words.
struct ChipPicture {
    struct Asset {
        std::string id;
        AssetGroup group;
    };

    ChipPicture() = default;
    ChipPicture(std::string icon) : icon(std::move(icon)) {}

    /// Calls back, at once or later, when `asset` has arrived with a picture; for a GIF that is its first frame.
    void Load(std::function<void(const TexturePtr&)> arrived) const;

    /// A path of the icon table.
    std::string icon;
    /// An object's own picture, which takes the icon's place.
    std::optional<Asset> asset;
    std::optional<Color> tint;
};

namespace ChipIcons {

inline const std::string Unchosen = "Textures Imported/Event Chips/Unchosen";
inline const std::string Missing = "Textures Imported/Event Chips/Missing";
inline const std::string Class = "Textures Imported/Event Chips/Class";

/// One of the "Parameter Icons".
std::string Parameter(std::string_view name);
ChipPicture OfObject(const ZObject& object);
std::string OfCategory(const ZBehavior& behavior, Symbol category);
/// Of a variable, a slider or a counter that stands in for a value.
std::string OfSource(const ZBehavior& source);
/// Of a list's member, a controller's button or an axis.
std::string OfName(std::string_view name);
std::string OfKey(KeyCode key);

} // namespace ChipIcons

struct ChipLook {
    /// Translated.
    std::string text;
    ChipPicture picture;
};

/// Nothing for an empty chip, and for one whose object or behaviour is gone.
std::optional<ChipLook> LookOfChip(const EventBlockPhrase& phrase, BlockType chip);
/// A placed object goes by the name that it was given; only the built-in ones, such as the System object, the camera
/// and the variables, are translated.
std::string ObjectLabel(const ZObject& object);
/// As in "that Coin".
std::string ClassText(const ClassChoice& members);
std::string FormatParameterString(const Value& param);

} // namespace zavvo
