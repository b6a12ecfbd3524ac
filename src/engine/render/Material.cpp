/*
 * Maps resource paths to materials that differ only in whether they scroll.
 */
#include "engine/render/Material.h"

#include "platform/Log.h"

namespace zavvo {

Material Material::Load(std::string_view path) {
    if (path == "Materials/SpriteOffset")
        return {.scrolls = true};
    // Known names that the plain material serves, so they raise no warning.
    if (path != "JointBehaviorLineMaterial" && path != "Lines/Colored Blended")
        Log::Warning("There is no material \"{}\"", path);
    return {};
}

} // namespace zavvo
