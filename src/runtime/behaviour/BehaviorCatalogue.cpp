/*
 * Builds the library's catalogue from the declarations of the registered behaviour classes.
 * CatalogueRows turns each offered declaration into a row, filling what its shelf leaves empty
 * from the declaration itself, and then sorts the rows by shelf. CatalogueAttributes looks up a
 * single class under the same test for being offered. Nothing is cached, so each call reads the
 * declarations anew.
 */
#include "runtime/behaviour/BehaviorCatalogue.h"

#include "engine/values/Strings.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {
namespace {

/// In the order in which the catalogue has always written them.
std::string AttributeNames(unsigned mask) {
    static constexpr std::pair<const char*, unsigned> Flags[] = {
        {"Effects", ZBehavior::Effects},
        {"ObjectBase", ZBehavior::ObjectBase},
        {"AdditionalFunctionality", ZBehavior::AdditionalFunctionality},
        {"MultipleAllowed", ZBehavior::MultipleAllowed},
        {"Physics", ZBehavior::Physics},
        {"Unserializable", ZBehavior::Unserializable},
        {"Hidden", ZBehavior::Hidden},
    };
    std::string names;
    for (const auto& [name, flag] : Flags) {
        if ((mask & flag) != 0)
            names += (names.empty() ? "" : ",") + std::string(name);
    }
    return names;
}

bool IsOffered(const BehaviorDeclaration& declared) {
    // An empty category marks a class that the library does not offer. The pointer itself must not
    // be null, here and for the other shelf texts.
    return *declared.shelf.category != '\0';
}

const char* AssetTypeOf(const BehaviorDeclaration& declared) {
    return declared.kind == BehaviorKind::Effect ? "effects" : "behavior";
}

/// "Move Towards" gives "move-towards".
std::string Slug(std::string_view name) {
    std::string slug = ToLower(name);
    std::ranges::replace(slug, ' ', '-');
    return slug;
}

/// The library's shelves, in the order in which it shows them; a shelf that is not here comes after these.
constexpr std::string_view ShelfOrder[] = {
    "Movement",           "Physics",  "Counting", "Joints", "Fire and Smoke", "Bangs and Hits", "Sparkles and Trails",
    "Weather and Nature", "Animation"};

std::size_t PlaceOf(std::string_view shelf) {
    // A shelf's index is its place: "Physics" gives 1. For an unknown shelf, find returns the end,
    // which gives 9, after all the known ones.
    return static_cast<std::size_t>(std::ranges::find(ShelfOrder, shelf) - std::begin(ShelfOrder));
}

} // namespace

std::vector<CatalogueRow> CatalogueRows() {
    std::vector<CatalogueRow> rows;
    for (const BehaviorDeclaration* declared : ComponentHelper::Declarations()) {
        if (!IsOffered(*declared))
            continue;
        const LibraryShelf& shelf = declared->shelf;
        const std::string name = *shelf.name ? std::string(shelf.name) : declared->name.Text();
        const char* assetType = AssetTypeOf(*declared);
        // An id written on the shelf wins. Otherwise an effect named "Fire" gets "effect-fire", so
        // renaming a class without a written id changes its id, which documents may hold.
        rows.push_back({.id = *shelf.id
                                  ? std::string(shelf.id)
                                  : (declared->kind == BehaviorKind::Effect ? "effect-" : "behavior-") + Slug(name),
                        .name = name,
                        .className = declared->className.Text(),
                        .attributes = AttributeNames(declared->attributes),
                        .assetType = assetType,
                        .category = shelf.category,
                        .icon = *shelf.icon ? std::string(shelf.icon) : declared->icon.Text()});
    }
    // The sort must be stable to keep the order of registration within a shelf. Unknown shelves
    // share one place, so their rows stay in that order together and are not grouped by shelf.
    std::ranges::stable_sort(rows, {}, [](const CatalogueRow& row) { return PlaceOf(row.category); });
    return rows;
}

std::optional<unsigned> CatalogueAttributes(Symbol className) {
    const BehaviorDeclaration* declared = ComponentHelper::DeclarationOf(className);
    // Effects are left out although the catalogue lists them. An empty result differs from 0,
    // which means a listed behaviour without flags.
    if (!declared || !IsOffered(*declared) || declared->kind == BehaviorKind::Effect)
        return std::nullopt;
    return declared->attributes;
}

} // namespace zavvo
