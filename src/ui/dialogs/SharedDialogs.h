#pragma once

namespace zavvo {

/// What every scene has: the windows "MessagePanel" and "YesNoPanel", the page "MessagePanel", and the `DialogPort`
/// through which lower layers reach them.
void AddSharedDialogs();

} // namespace zavvo
