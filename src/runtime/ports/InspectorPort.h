#pragma once

#include "engine/math/Math.h"
#include "runtime/ports/Port.h"

#include <string>

namespace zavvo {

class ZBehavior;

/// The collider rows of the object inspector. The base behaviour of every object reports here, selected or not.
class InspectorPort : public Port<InspectorPort> {
public:
    virtual void ChangeActiveCollider(ZBehavior& /*base*/, bool /*active*/) {}
    /// Shows the rows for "Box", "Circle" or "Polygon".
    virtual void SwapCollider(ZBehavior& /*base*/, const std::string& /*shape*/) {}
    virtual void CallUpdateColliderOptionsUI(ZBehavior& /*base*/, bool /*isEditable*/) {}
    virtual void UpdateColliderSizeUI(ZBehavior& /*base*/, Vec3 /*size*/, const std::string& /*radius*/,
                                      Vec3 /*offset*/) {}
    /// Hides the rows: the object owns a linked group.
    virtual void CallUpdateUIForGroup(ZBehavior& /*base*/) {}
};

} // namespace zavvo
