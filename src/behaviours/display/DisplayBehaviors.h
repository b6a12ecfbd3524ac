#pragma once

namespace zavvo {

void RegisterDisplayBehaviors();

} // namespace zavvo
