#pragma once

namespace zavvo {

/// Makes the physics and movement behaviours, and their on-screen controls, known by name.
void RegisterMotionBehaviors();

} // namespace zavvo
