#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zavvo {

class BaseEnvironmentManager;
class ZObject;
class ZSceneObject;

/// Reads a scene's entries of a project document into its objects. A behaviour that an object cannot have is skipped
/// with a warning; an object with far more behaviours than anyone adds makes the document unreadable.
class GameDocument {
public:
    explicit GameDocument(BaseEnvironmentManager& scene) : scene(scene) {}

    /// An object with only its base behaviour, for an entry of a document's "Scene Objects".
    ZSceneObject& AddObjectToWorldFromJSON(const nlohmann::ordered_json& js);
    void AddBehaviorsToObjectFromJSON(ZObject& kObject, const nlohmann::ordered_json& js);
    /// Applies an entry of "System Objects" to the behaviours that the System or Camera object has.
    void ConfigureSystemObjectFromJSON(const nlohmann::ordered_json& js, ZObject& kObject);

private:
    BaseEnvironmentManager& scene;
};

} // namespace zavvo
