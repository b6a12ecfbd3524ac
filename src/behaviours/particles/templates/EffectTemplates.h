#pragma once

namespace zavvo {

/// Registers the templates that the files in "Particles/Templates" describe. Their README gives the format.
void RegisterEffectTemplates();

} // namespace zavvo
