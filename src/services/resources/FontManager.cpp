/*
 * Reads the fonts from a JSON resource into two lists that run in step, and hands one out by name.
 * The button's picture is loaded in the same pass.
 */
#include "services/resources/FontManager.h"

#include "engine/resources/Resources.h"
#include "platform/Json.h"

namespace zavvo {
namespace {

constexpr Sprite::Border ButtonBorder{.left = 80, .bottom = 96, .right = 80, .top = 80};
constexpr float ButtonPixelsPerUnit = 4;

} // namespace

void FontManager::DoAwake() {
    const Json table = ParseJson(Resources::LoadText("RuvoFonts/fonts").value_or("")).value_or(Json());
    for (const Json& font : JsonArray(table, "fonts")) {
        newfonts.emplace_back(JsonText(font, "family"), JsonInt(font, "weight", Font::Regular));
        newfontsNames.push_back(JsonText(font, "name"));
    }
    // A missing, unreadable or empty list still leaves one font, so index 0 exists for
    // `FontNamed`.
    if (newfonts.empty())
        newfontsNames.push_back(newfonts.emplace_back().Family());
    defaultButton = Sprite::Sliced(Resources::LoadTexture("Sprites/DefaultButton"), ButtonBorder, ButtonPixelsPerUnit);
}

Font FontManager::FontNamed(std::string_view name) const {
    // A name that is not found gives the index past the end, 3 for three names, and so the first
    // font.
    const std::size_t index = std::ranges::find(newfontsNames, name) - newfontsNames.begin();
    return newfonts[index < newfonts.size() ? index : 0];
}

} // namespace zavvo
