#pragma once

#include "runtime/ports/Port.h"

namespace zavvo {

/// The asset library, as the editor sees it.
class LibraryPort : public Port<LibraryPort> {
public:
    /// What the stage's Library button does.
    virtual void OpenLibrary() {}

    /// The inspector's buttons, which open it on only what they can use.
    virtual void OnAddBehaviorClick() {}
    virtual void OnAddEffectClick() {}
    virtual void OnAddSoundClick() {}
    virtual void OnSwapImageClick() {}
};

} // namespace zavvo
