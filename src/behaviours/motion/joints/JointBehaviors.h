#pragma once

namespace zavvo {

/// The behaviours that link one object to another.
void RegisterJointBehaviors();

} // namespace zavvo
