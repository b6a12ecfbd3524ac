// Nothing here counts through the indices: a document may hold any number as one.
#include "runtime/scene/DepthOrder.h"

#include "runtime/behaviour/ZSceneObject.h"

#include <limits>

namespace zavvo {
namespace {

constexpr Symbol DepthIndex = "Depth Index";

// Null is tested before TryInt, so a behaviour without a depth counts as having none, whatever the
// conversion would make of it.
std::optional<int> DepthOf(const ZBehavior& behavior) {
    const Value& depth = behavior.GetOptional(DepthIndex);
    return depth.IsNull() ? std::nullopt : depth.TryInt();
}

/// Calls `visit(ZObject&, int)` for each depth index of each object, in list order.
template <class Visitor> void ForEachDepth(const std::vector<Handle<ZObject>>& objects, Visitor visit) {
    for (ZObject* object : objects) {
        if (!object)
            continue;
        object->FindBehavior([&](const ZBehavior& behavior) {
            if (const std::optional<int> depth = DepthOf(behavior))
                visit(*object, *depth);
            // False keeps the search going, so that it reaches each behaviour and not just the
            // first match.
            return false;
        });
    }
}

} // namespace

bool DepthOrder::ObjectContainsSortOrderIndex(const ZObject& anObj) {
    return anObj.FindBehavior([](ZBehavior& behavior) { return behavior.GetProperty(DepthIndex) != nullptr; });
}

// The first behaviour with a readable depth speaks for the whole object.
int DepthOrder::GetSortOrderIndexForObject(const ZObject& anObj) {
    const ZBehavior* first = anObj.FindBehavior([](const ZBehavior& each) { return DepthOf(each).has_value(); });
    return first ? *DepthOf(*first) : -1;
}

void DepthOrder::SetSortOrderIndexOnObject(ZObject& anObj, int sortIndex) {
    for (ZBehavior* behavior : anObj.Behaviors())
        behavior->SetProperty(DepthIndex, sortIndex);
}

int DepthOrder::CurrentHighestSortOrderIndex() const {
    int highest = 0;
    ForEachDepth(objects, [&](ZObject&, int depth) { highest = std::max(highest, depth); });
    // With no depth above 0 this gives 0. A stored 2147483647 comes back as 2147483646, so that a
    // caller's + 1 cannot overflow.
    return std::min(highest, std::numeric_limits<int>::max() - 1);
}

ZObject* DepthOrder::GetObjectAtSortOrderIndex(int index) const {
    ZObject* found = nullptr;
    ForEachDepth(objects, [&](ZObject& object, int depth) {
        if (!found && depth == index)
            found = &object;
    });
    return found;
}

// When depth 1 leaves 0, 1, 2, 3, the objects at 2 and 3 move to 1 and 2. Others that share the
// depth of the leaving object stay where they are.
void DepthOrder::CloseDepthGap(ZObject& leaving) {
    const int gap = GetSortOrderIndexForObject(leaving);
    if (gap < 0)
        return;
    SetSortOrderIndexOnObject(leaving, -1);
    for (ZObject* object : objects) {
        if (const int depth = object ? GetSortOrderIndexForObject(*object) : -1; depth > gap)
            SetSortOrderIndexOnObject(*object, depth - 1);
    }
}

void DepthOrder::OnSendBack(Node* theObject) {
    SwapDepthWithNeighbour(theObject, -1);
}

void DepthOrder::OnSendForward(Node* theObject) {
    SwapDepthWithNeighbour(theObject, 1);
}

void DepthOrder::SwapDepthWithNeighbour(Node* theObject, int direction) {
    ZSceneObject* moved = theObject ? theObject->GetComponent<ZSceneObject>() : nullptr;
    const int from = moved ? GetSortOrderIndexForObject(*moved) : -1;
    if (from < 0)
        return;

    ZObject* neighbour = nullptr;
    int to = 0;
    // Multiplying by the direction lets one test serve both ways. Sending back from 5 among 2, 4
    // and 9, the 2 is taken first, then 4 replaces it as nearer, and 9 lies on the wrong side.
    // Skipping negative depths also keeps the differences within an int.
    ForEachDepth(objects, [&](ZObject& object, int depth) {
        if (depth < 0 || &object == moved || (depth - from) * direction <= 0)
            return;
        if (!neighbour || (depth - to) * direction < 0) {
            neighbour = &object;
            to = depth;
        }
    });
    // An object already at the end of the order finds no neighbour and keeps its depth.
    if (neighbour) {
        SetSortOrderIndexOnObject(*neighbour, from);
        SetSortOrderIndexOnObject(*moved, to);
    }
}

} // namespace zavvo
