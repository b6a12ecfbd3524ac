#include "runtime/behaviour/BehaviorCatalogue.h"

#include "engine/resources/Resources.h"
#include "engine/values/Strings.h"
#include "platform/Json.h"
#include "runtime/behaviour/ZBehavior.h"

#include <unordered_map>

namespace zavvo {
namespace {

/// A piece that names no flag is skipped.
unsigned ParseAttributes(std::string_view text) {
    static constexpr std::pair<std::string_view, unsigned> Flags[] = {
        {"ObjectBase", ZBehavior::ObjectBase},
        {"AdditionalFunctionality", ZBehavior::AdditionalFunctionality},
        {"MultipleAllowed", ZBehavior::MultipleAllowed},
        {"Physics", ZBehavior::Physics},
        {"Effects", ZBehavior::Effects},
        {"Sounds", ZBehavior::Sounds},
        {"Unserializable", ZBehavior::Unserializable},
        {"Hidden", ZBehavior::Hidden},
    };
    unsigned mask = 0;
    for (const std::string_view piece : Split(text, ',')) {
        for (const auto& [name, flag] : Flags) {
            if (Trim(piece) == name)
                mask |= flag;
        }
    }
    return mask;
}

std::unordered_map<Symbol, unsigned> ReadCatalogue() {
    const Json catalogue = ParseJson(Resources::LoadText("LocalAssetJsons/behaviors").value_or("")).value_or(Json());
    std::unordered_map<Symbol, unsigned> attributes;
    for (const Json& entry : JsonArray(catalogue, "behaviors")) {
        if (JsonText(entry, "asset_type") == "behavior")
            attributes.emplace(JsonText(entry, "class_name"), ParseAttributes(JsonText(entry, "attributes")));
    }
    return attributes;
}

} // namespace

std::optional<unsigned> CatalogueAttributes(Symbol className) {
    static const std::unordered_map<Symbol, unsigned> Attributes = ReadCatalogue();
    const auto found = Attributes.find(className);
    return found == Attributes.end() ? std::nullopt : std::optional(found->second);
}

} // namespace zavvo
