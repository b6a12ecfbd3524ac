#pragma once

namespace zavvo {

/// Registers the effect behaviours and their templates.
void RegisterParticleBehaviors();

} // namespace zavvo
