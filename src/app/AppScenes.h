#pragma once

namespace zavvo {

/// The first scene, whose index is 0.
inline constexpr const char* StartScene = "StartScene";

/// Makes the application's scenes known to the current engine.
void RegisterScenes();

} // namespace zavvo
