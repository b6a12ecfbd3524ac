#pragma once

#include "runtime/ports/Port.h"

namespace zavvo {

/// The asset library, as the editor sees it.
class LibraryPort : public Port<LibraryPort> {
public:
    /// What the stage's Library button does.
    virtual void OpenLibrary() {}
};

} // namespace zavvo
