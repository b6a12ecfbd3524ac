#pragma once

namespace zavvo {

/// Makes the runtime's own behaviours known to `ComponentHelper`. Calling it again does nothing.
void RegisterRuntimeBehaviors();

} // namespace zavvo
