#pragma once

namespace zavvo {

/// Makes every behaviour of this layer, and its templates, known. Calling it again changes nothing.
void RegisterBehaviors();

} // namespace zavvo
