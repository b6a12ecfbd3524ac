/*
 * Loads the physics materials once at start-up and looks them up by exact name. One unreadable
 * file is logged and skipped, so the others still load.
 */
#include "runtime/infra/MaterialManager.h"

#include "engine/resources/Resources.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace zavvo {

void MaterialManager::DoAwake() {
    for (const std::string& name : Resources::List(MaterialPath, {".json"})) {
        const auto file = ParseJson(Resources::LoadText(fmt::format("{}/{}", MaterialPath, name)).value_or(""));
        if (!file) {
            Log::Error("The physics material \"{}\" cannot be read.", name);
            continue;
        }
        materials.push_back({name, static_cast<float>(JsonNumber(*file, "friction")),
                             static_cast<float>(JsonNumber(*file, "bounciness"))});
        materialNames.push_back(name);
    }
    // "None" is added to the names only, not to the materials, which is why looking it up gives
    // null.
    materialNames.emplace_back("None");
}

const PhysicsMaterial* MaterialManager::GetMaterialByName(std::string_view name) const {
    const auto found = std::ranges::find(materials, name, &PhysicsMaterial::name);
    return found == materials.end() ? nullptr : &*found;
}

} // namespace zavvo
