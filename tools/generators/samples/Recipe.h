#pragma once

#include "platform/Json.h"

namespace zavvo {

/// Builds what a recipe describes into the open scene; resources/samples/README.md gives the format. Throws for a name
/// that the vocabulary, the starter library or the recipe itself does not have.
void Cook(const Json& recipe);

} // namespace zavvo
