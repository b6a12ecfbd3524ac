#pragma once

#include "runtime/ports/Port.h"

namespace zavvo {

/// The asset library, as the editor sees it.
class LibraryPort : public Port<LibraryPort> {
public:
    /// What the stage's Library button does.
    virtual void OpenLibrary() {}

    /// The inspector's buttons, which open it on only what they can use.
    virtual void OnAddBehavior_Click() {}
    virtual void OnAddEffect_Click() {}
    virtual void OnAddSound_Click() {}
    virtual void OnSwapImage_Click() {}
};

} // namespace zavvo
