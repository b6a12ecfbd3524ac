#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// What the labels and the bar share: each is its object's whole appearance, and sorts among the sprites.
class ReadoutBehavior : public ZBehavior {
public:
    void PropertyUpdated(Symbol name) final;

protected:
    /// Called only while the object is active.
    virtual void ShowProperty(Symbol name) = 0;
    virtual void ShowColors() = 0;
    virtual void SetSortingOrder(int order) = 0;
    /// Nothing leaves the sorting order as it is.
    virtual std::optional<int> DepthIndex() { return Get("Depth Index").TryInt(); }

    void IdentifyReadout();
    void AddColor(Symbol property, Symbol label, Symbol action, Symbol actionLabel, Color initial);
    void AddOpacity(float step);
    void AddDepthIndex(const Value& initial);

    /// From 0 to 1.
    float Opacity() const { return Get("Opacity").ToFloat(100) / 100; }
    /// Makes the object's colliders this large, in its own units.
    void ReportSize(Vec3 size);

private:
    void ApplyDepthIndex();
};

} // namespace zavvo
