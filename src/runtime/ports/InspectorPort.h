#pragma once

#include "engine/math/Math.h"
#include "runtime/ports/Port.h"

#include <string>

namespace zavvo {

/// The collider rows of the object inspector. Every object reports here, selected or not.
class InspectorPort : public Port<InspectorPort> {
public:
    virtual void ChangeActiveCollider(bool /*active*/) {}
    /// Shows the rows for "Box", "Circle" or "Polygon".
    virtual void SwapCollider(const std::string& /*shape*/) {}
    virtual void CallUpdateColliderOptionsUI(bool /*isEditable*/) {}
    virtual void UpdateColliderSizeUI(Vec3 /*size*/, const std::string& /*radius*/, Vec3 /*offset*/) {}
    /// Hides the rows: the object owns a linked group.
    virtual void CallUpdateUIForGroup() {}
};

} // namespace zavvo
