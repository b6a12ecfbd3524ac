#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "runtime/infra/Singletons.h"

namespace zavvo {

/// The surfaces that an object can be made of. Each is a built-in file of {"friction", "bounciness"}, named as saved
/// games name the material.
class MaterialManager final : public GlobalSingletonBehaviour<MaterialManager> {
public:
    static constexpr std::string_view MaterialPath = "PhysicsMaterials";

    /// Ends with "None".
    const std::vector<std::string>& MaterialNames() const { return materialNames; }
    /// Null for "None" and any other name that no material has.
    const PhysicsMaterial* GetMaterialByName(std::string_view name) const;

private:
    void DoAwake() override;

    std::vector<PhysicsMaterial> materials;
    std::vector<std::string> materialNames;
};

} // namespace zavvo
