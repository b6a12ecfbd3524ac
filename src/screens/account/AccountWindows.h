#pragma once

namespace zavvo {

/// Adds the windows "LoginPanel", "SignupPanel" and "GoogleCodePanel" to the scene.
void AddAccountWindows();

} // namespace zavvo
