#pragma once

namespace zavvo {

/// The button, the slider and the text field of a game, with their templates.
void RegisterControlBehaviors();

} // namespace zavvo
