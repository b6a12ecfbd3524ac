/*
 * Stores an object's group membership as a text property, in which an id names the group and "FF"
 * means none.
 */
#include "runtime/scene/ZGroupBehavior.h"

#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {

void ZGroupBehavior::BehaviorSetup() {
    Identify(Declaration.className);
    AddProperty("GroupID", TextField("FF").Category("Group").Hidden());
}

bool ZGroupBehavior::IsMember() const {
    return !Get("GroupID").IsNull() && Get("GroupID").ToText() != NoGroup;
}

void ZGroupBehavior::GroupedTo(const ObjectGroup& group) {
    SetProperty("GroupID", group.groupID);
}

void ZGroupBehavior::Ungroup() {
    // Marked before the removal, which asks for an undo step at its end.
    SetProperty("GroupID", NoGroup);
    environmentManager->groupManager.RemoveFromAnyGroup(*ThisObject(), true);
}

} // namespace zavvo
