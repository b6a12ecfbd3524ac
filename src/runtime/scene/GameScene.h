#pragma once

#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {

/// Makes the nodes and managers of a scene that shows a game. It is the editor's when the active scene is named
/// "EditorScene"; any other scene, or none, gets a player's. The managers finish starting in the first frame, which
/// resets the scene: step once before loading a game.
///
///     Camera Root                  scale 10
///         Camera                   the main camera; the Background is its child, except while editing
///     Root                         scale 10: the placed objects
///     _Scene UI Root (2D)
///         Runtime Scene UI Camera  draws the "User Interface" layer
///             UI Objects           scale 10, tagged "UIRoot"
///     Canvas                       the canvas scaler and the four covers
///     Managers                     scene, events and saved state; the "Input" and "System" objects below it
EnvironmentManager& BuildGameScene(BaseEnvironmentManager::CameraFactory addCameraBehavior = {});

} // namespace zavvo
