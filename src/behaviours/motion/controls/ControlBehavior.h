#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// What the on-screen controls share: each is the picture of its object, at a depth among the sprites.
class ControlBehavior : public ZBehavior {
public:
    /// Changes made while the object is inactive are stored, and shown when they are next applied.
    void PropertyUpdated(Symbol name) final;

protected:
    virtual void Apply(Symbol name) = 0;

    void AddDepthIndex();
    int SortingOrderOf(int depthIndex) const;
    /// Fits the collider and the selection box to a size in the object's own units.
    void ReportSize(Vec3 size) const;
};

} // namespace zavvo
