#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace zavvo {

class Node;
class ZObject;

/// A scene's depth order, which lives in its objects' behaviours, in their "Depth Index" properties. It reads and
/// changes those of the objects in the scene's object list.
class DepthOrder {
public:
    explicit DepthOrder(const std::vector<Handle<ZObject>>& objects) : objects(objects) {}

    static bool ObjectContainsSortOrderIndex(const ZObject& anObj);
    /// -1 for an object that takes no part.
    static int GetSortOrderIndexForObject(const ZObject& anObj);
    static void SetSortOrderIndexOnObject(ZObject& anObj, int sortIndex);
    /// Always leaves room to add 1.
    int CurrentHighestSortOrderIndex() const;
    ZObject* GetObjectAtSortOrderIndex(int index) const;
    /// These swap places with the nearest object behind or in front.
    void OnSendBack(Node* theObject);
    void OnSendForward(Node* theObject);
    /// Takes a leaving object out of the order, and moves those in front of it back by one.
    void CloseDepthGap(ZObject& leaving);

private:
    void SwapDepthWithNeighbour(Node* theObject, int direction);

    const std::vector<Handle<ZObject>>& objects;
};

} // namespace zavvo
