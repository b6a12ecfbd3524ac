#pragma once

#include "runtime/scene/SceneNames.h"

namespace zavvo {

/// Makes the application's scenes known to the current engine.
void RegisterScenes();

} // namespace zavvo
