/*
 * Builds a JSON object that maps each object's name to the size and offset of its inspector
 * collider. Where objects share a name, the last in the list wins.
 */
#include "editor/project/CollidersSerializer.h"

#include "engine/physics/BoxCollider.h"
#include "platform/Json.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo::CollidersSerializer {

std::string Serialize(const std::vector<ZSceneObject*>& objects) {
    const auto point = [](Vec2 value) { return Json{{"x", value.x}, {"y", value.y}}; };
    Json colliders = Json::object();
    for (const ZSceneObject* object : objects) {
        const BoxCollider& box = object->InspectorCollider();
        colliders[std::string(object->Name())] = {{"size", point(box.Size())}, {"offset", point(box.Offset())}};
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return colliders.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zavvo::CollidersSerializer
