// The scene manager's depth order. Nothing here counts through the indices: a document may hold any number as one.
#include "runtime/scene/BaseEnvironmentManager.h"

#include <limits>

namespace zavvo {
namespace {

constexpr Symbol DepthIndex = "Depth Index";

// Keeps "no depth" apart from a stored 0: a null property, or a value that gives no integer,
// yields no number at all.
std::optional<int> DepthOf(const ZBehavior& behavior) {
    const Value& depth = behavior.Get(DepthIndex);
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
            // False keeps the search going, so an object is visited once for each of its
            // behaviours that holds a depth.
            return false;
        });
    }
}

} // namespace

// Asks for the property, not its value: an object can pass here and still get -1 from
// GetSortOrderIndexForObject.
bool BaseEnvironmentManager::ObjectContainsSortOrderIndex(const ZObject& anObj) {
    return anObj.FindBehavior([](ZBehavior& behavior) { return behavior.GetProperty(DepthIndex) != nullptr; });
}

// The first behaviour with a usable depth decides. -1 stands for none, and is also what
// CloseDepthGap stores.
int BaseEnvironmentManager::GetSortOrderIndexForObject(const ZObject& anObj) {
    const ZBehavior* first = anObj.FindBehavior([](const ZBehavior& each) { return DepthOf(each).has_value(); });
    return first ? *DepthOf(*first) : -1;
}

// Goes through all the behaviours, because GetSortOrderIndexForObject reads the first depth while
// ForEachDepth reports each one; differing values would make the two disagree.
void BaseEnvironmentManager::SetSortOrderIndexOnObject(ZObject& anObj, int sortIndex) {
    for (ZBehavior* behavior : anObj.Behaviors())
        behavior->SetProperty(DepthIndex, sortIndex);
}

int BaseEnvironmentManager::CurrentHighestSortOrderIndex() const {
    int highest = 0;
    ForEachDepth(objectList, [&](ZObject&, int depth) { highest = std::max(highest, depth); });
    // Stays one below the largest int, so that a caller can add one without overflow. The result
    // is 0 for an empty list or when no depth is positive.
    return std::min(highest, std::numeric_limits<int>::max() - 1);
}

ZObject* BaseEnvironmentManager::GetObjectAtSortOrderIndex(int index) const {
    ZObject* found = nullptr;
    ForEachDepth(objectList, [&](ZObject& object, int depth) {
        // The visit can't be cut short, so the first match in list order is kept and later ones
        // are ignored.
        if (!found && depth == index)
            found = &object;
    });
    return found;
}

// With depths 1, 2, 3 and 5, taking out the object at 2 gives it -1 and turns the others into 1, 2
// and 4. Wider gaps elsewhere stay, and an object without a depth takes no part.
void BaseEnvironmentManager::CloseDepthGap(ZObject& leaving) {
    const int gap = GetSortOrderIndexForObject(leaving);
    if (gap < 0)
        return;
    SetSortOrderIndexOnObject(leaving, -1);
    for (ZObject* object : objectList) {
        if (const int depth = object ? GetSortOrderIndexForObject(*object) : -1; depth > gap)
            SetSortOrderIndexOnObject(*object, depth - 1);
    }
}

void BaseEnvironmentManager::OnSendBack(Node* theObject) {
    SwapDepthWithNeighbour(theObject, -1);
}

void BaseEnvironmentManager::OnSendForward(Node* theObject) {
    SwapDepthWithNeighbour(theObject, 1);
}

// Trades depths with the nearest object in the given direction, however far off its number is.
// With depths 1, 4 and 9, sending 4 forward gives it 9 and the other 4; sending it back trades
// with 1.
void BaseEnvironmentManager::SwapDepthWithNeighbour(Node* theObject, int direction) {
    ZSceneObject* moved = theObject ? theObject->GetComponent<ZSceneObject>() : nullptr;
    const int from = moved ? GetSortOrderIndexForObject(*moved) : -1;
    if (from < 0)
        return;

    ZObject* neighbour = nullptr;
    int to = 0;
    ForEachDepth(objectList, [&](ZObject& object, int depth) {
        // Negative depths are dropped first, so the subtraction is between two non-negative
        // numbers and can't overflow. Multiplying by the direction makes "on the wanted side"
        // positive both ways.
        if (depth < 0 || &object == moved || (depth - from) * direction <= 0)
            return;
        // `to` means something only once a neighbour is set. Of several at the same depth, the
        // first in the list wins.
        if (!neighbour || (depth - to) * direction < 0) {
            neighbour = &object;
            to = depth;
        }
    });
    if (neighbour) {
        SetSortOrderIndexOnObject(*neighbour, from);
        SetSortOrderIndexOnObject(*moved, to);
    }
}

} // namespace zavvo
