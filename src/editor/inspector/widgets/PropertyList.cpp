/*
 * Fills a dropdown from the property's hints and, where they ask for it, from the names in the
 * scene, and writes each choice as an undo step of its own. `members` holds the texts to be stored
 * and the dropdown holds their labels. Both must keep the same order and length, because an index
 * into one is used in the other.
 */
#include "editor/inspector/widgets/PropertyList.h"

#include "behaviours/display/leaderboard/ZLeaderboardBehavior.h"
#include "engine/values/Strings.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "ui/localization/Localization.h"

namespace zavvo {
namespace {

void RemoveFirst(TextList& names, std::string_view name) {
    // Only the first match goes, so a second object of the same name is still offered.
    if (const auto found = std::ranges::find(names, Trim(name)); found != names.end())
        names.erase(found);
}

} // namespace

void PropertyList::OnCreate() {
    dropdown->onValueChanged.Subscribe(this, [this](int) { UpdateCallback(); });
}

void PropertyList::Bind() {
    members = Hints().listMembers.value_or(TextList());
    if (Hints().useSceneObjects)
        std::ranges::move(ObjectNames(), std::back_inserter(members));
    // Empty entries have to go before the labels are made, or the indices of the two lists would
    // no longer agree.
    std::erase(members, "");

    TextList labels;
    std::ranges::transform(members, std::back_inserter(labels), KeyLabel);
    const std::string stored = Stored().ToText();
    // The stored text is sought among the members, then its label among the labels. A search that
    // fails yields the length of the list, such as 3 for three entries, and that marks the value
    // as not offered.
    auto index = std::ranges::find(members, stored) - members.begin();
    if (index == std::ssize(members))
        index = std::ranges::find(labels, KeyLabel(stored)) - labels.begin();
    // Showing a value must not change the game: one that the list does not offer, such as a source that has become
    // random or a name from another version, is shown as it is and stays until another entry is chosen.
    if (index == std::ssize(members) && !isEvent) {
        members.push_back(stored);
        labels.push_back(KeyLabel(stored));
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(labels);
    // Moving the choice here can run UpdateCallback, which without the flag would write the
    // property and record an undo step merely for showing it.
    const ScopedFlag quiet(binding);
    dropdown->SetValue(index < std::ssize(members) ? static_cast<int>(index) : 0);
}

Value PropertyList::GetValue() const {
    // With an empty list no index is in range, and the result is a default Value.
    return dropdown->GetValue() < std::ssize(members) ? members[dropdown->GetValue()] : Value();
}

void PropertyList::UpdateCallback() {
    if (binding)
        return;
    Write(GetValue());
    SaveState();
}

TextList PropertyList::ObjectNames() const {
    const BaseEnvironmentManager& scene = BaseEnvironmentManager::I();
    TextList names;
    if (Hints().allowNone)
        names.emplace_back("None");
    for (ZObject* object : scene.ObjectList()) {
        // Without `allowObjects` only a ZSceneObject is offered, and grouped objects are left out
        // in either case.
        const bool offered = object && (Hints().allowObjects || Cast<ZSceneObject>(object));
        if (offered && !scene.groupManager.IsObjectGrouped(object))
            AddNamesOf(*object, names);
    }

    if (const ZObject* self = behavior->ThisObject(); self && Hints().removeSelf)
        RemoveFirst(names, self->Name());
    if (const Node* parent = behavior->GetNode().Parent(); parent && parent != scene.rootObject && Hints().removeParent)
        RemoveFirst(names, parent->Name());
    if (behavior->BehaviorClassName() == ZLeaderboardBehavior::Declaration.className) {
        for (const std::string& name : ZGlobalParametersManager::I().GetRandomGlobalBehaviorNames())
            RemoveFirst(names, name);
    }
    return names;
}

void PropertyList::AddNamesOf(const ZObject& object, TextList& names) const {
    const std::optional<TextList>& byObject = Hints().filterOnBehaviors;
    const std::optional<TextList>& byBehavior = Hints().filterOnBehaviorsNames;
    const std::string objectName(Trim(object.Name()));
    // Without filters an object gives its own name. The first filter gives that name once for each
    // listed class the object carries, the second gives the names of the matching behaviours, and
    // with both set both add theirs.
    if (!byObject && !byBehavior)
        names.push_back(objectName);
    for (const std::string& className : byObject ? *byObject : TextList()) {
        if (object.GetBehaviorByClassName(className))
            names.push_back(objectName);
    }
    for (const std::string& className : byBehavior ? *byBehavior : TextList()) {
        for (const ZBehavior* each : object.GetBehaviorsByClassName(className))
            names.emplace_back(Trim(each->BehaviorName().View()));
    }
}

} // namespace zavvo
