/*
 * Gives behaviours unique names and carries a rename through to their class and to the event
 * sentences. ApplyName turns the property "Name" into the behaviour's name, adding a number when
 * the text is taken, and RenameInClassAndSentences then passes the change on. AdoptName comes
 * before this for a copy: it takes an original's name directly and sets `adopted`, which the next
 * ApplyName uses up.
 */
#include "runtime/behaviour/NamedBehavior.h"

#include "engine/values/Strings.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

// Digits at the end of `stem` do no harm, as the test compares lengths: "Door12" trims to "Door"
// and counts as numbered from "Door", as does "Door" itself, while "Doorway2" trims to "Doorway"
// and does not.
bool IsNumberedFrom(std::string_view name, std::string_view stem) {
    return name.starts_with(stem) && TrimEnd(name, "0123456789").size() <= stem.size();
}

} // namespace

void NamedBehavior::AdoptName(Symbol name) {
    if (IsNameTaken(name))
        return;
    behaviorName = name;
    ChangeCategories(name);
    adopted = true;
}

std::string NamedBehavior::NumberedName(const std::string& stem, int firstNumber) const {
    for (int number = firstNumber;; ++number) {
        std::string name = stem + std::to_string(number);
        if (!IsNameTaken(name) && !(AvoidsOwnName() && behaviorName == name))
            return name;
    }
}

void NamedBehavior::ApplyName() {
    const std::string requested = Get("Name").ToText();
    if (requested.empty() || std::exchange(appliedName, requested) == requested)
        return;
    // Numbering it anew could give another number than the one that the sentences know.
    if (std::exchange(adopted, false) && IsNumberedFrom(behaviorName.View(), requested))
        return;

    // The new name is worked out before `behaviorName` is overwritten, so NumberedName still
    // compares with the old one. If "Timer" and "Timer2" are taken, the result is "Timer3".
    const Symbol oldName = std::exchange(behaviorName, IsNameTaken(requested) ? NumberedName(requested, 2) : requested);
    ChangeCategories(behaviorName);

    // A document has the final names in every place already.
    if (Setup() && oldName != behaviorName && !SavedStateManager::IsSceneLoading())
        RenameInClassAndSentences(oldName);
}

void NamedBehavior::RenameInClassAndSentences(Symbol oldName) {
    const Symbol className = ThisSceneObject() ? ThisSceneObject()->Class() : Symbol();
    const auto* members =
        environmentManager && className != "None" ? environmentManager->Classes().GetObjectClass(className) : nullptr;
    bool wholeClass = members != nullptr;
    for (std::size_t i = 0; members && i < members->size(); ++i) {
        const ZSceneObject* member = (*members)[i];
        ZBehavior* twin = member && member != ThisSceneObject() ? member->GetBehaviorByName(oldName) : nullptr;
        // Where a member has the new name already, this behaviour is a fresh copy of that one, and no rename is meant.
        if (twin && member->GetBehaviorByName(behaviorName))
            wholeClass = false;
        else if (twin)
            twin->SetProperty("Name", appliedName);
    }

    EventManager* events = EventManager::Instance();
    if (!events)
        return;
    events->ForEachPhrase([&](EventBlockPhrase& phrase) {
        // A sentence aimed at the class changes only if no member stopped the class-wide rename
        // above; one aimed at a single object changes only if that is this object.
        const bool targetsThis = phrase.HasClassTarget() ? wholeClass && phrase.groupName == className
                                                         : phrase.subscribedObject == ThisObject();
        if (targetsThis && phrase.behaviorName == oldName && phrase.categoryName == oldName)
            phrase.behaviorName = phrase.categoryName = behaviorName;
    });
}

} // namespace zavvo
