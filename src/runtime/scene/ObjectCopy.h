#pragma once

#include "runtime/behaviour/ZSceneObject.h"

// What plain copies and pooled ones have in common.
namespace zavvo::ObjectCopy {

/// The behaviours that a copy gets: all but the marker of a linked group, which the copy is not in.
std::vector<ZBehavior*> CopiedBehaviors(const ZSceneObject& source);

/// Gives `copy` the values of `original`, the same behaviour on the source.
void TakeValues(ZBehavior& copy, ZBehavior& original, std::span<const Symbol> exceptions = {});

/// Puts `copy` in front of everything, when it takes part in the depth order.
void BringToFront(ZBehavior& copy);

} // namespace zavvo::ObjectCopy
