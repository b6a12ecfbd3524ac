#pragma once

#include "runtime/ports/Port.h"

namespace zavvo {

class ZSceneObject;

/// The editor's part in dropping a behaviour, an effect or a sound from the library on an object.
class DropPort : public Port<DropPort> {
public:
    enum class Kind { Behavior, Effect, Sound };

    virtual ZSceneObject* ObjectUnderPointer() { return nullptr; }
    /// Ends the drag highlight, if it is showing, with the picture of that kind.
    virtual void HighlightDrop(Kind /*kind*/) {}
    /// Rebuilds the inspector's panel of that kind for `object`, if the panel is shown.
    virtual void RefreshPanel(Kind /*kind*/, ZSceneObject& /*object*/) {}
};

} // namespace zavvo
