/*
 * Makes a copy of an object, from its pool or from scratch, then places it, names it, lists it and
 * lastly copies the group that it owns. Whether a game is playing decides much of the way: a clone
 * is marked for removal and started at once, while a copy made in the editor gets a free name of
 * its own. Sentences are copied separately, with the original replaced by the copy, and handed to
 * the EventManager.
 */
#include "runtime/scene/GameDuplication.h"

#include "engine/values/Strings.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/events/EventManager.h"
#include "runtime/ports/DialogPort.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/BehaviorMatcher.h"
#include "runtime/scene/ObjectCopy.h"
#include "runtime/scene/ObjectsPoolManager.h"

namespace zavvo {
namespace {

/// "Cat" for "Cat-c12".
std::string WithoutCopyNumber(std::string name) {
    // "Cat-c12" trims to "Cat-c", which ends in "-c", so the last two letters go as well and "Cat"
    // is left. "Cat12" trims to "Cat", fails the test and is returned whole, as is "Cat-c", where
    // nothing was trimmed.
    const std::size_t length = TrimEnd(name, "0123456789-").size();
    if (length < name.size() && std::string_view(name).substr(0, length).ends_with("-c"))
        name.resize(length - 2);
    return name;
}

bool HasAsParameter(const EventBlockPhrase& phrase, const ZObject& object) {
    return phrase.FirstParameter().AsObject() == &object;
}

/// A sentence that clones the object is not the copy's: each copy would double the cloning.
bool GoesWithCopies(const EventSentence& sentence, const ZObject& object) {
    const auto mentions = [&](const EventBlockPhrase& phrase) { return phrase.Mentions(object); };
    const auto spawns = [&](const EventBlockPhrase& phrase) {
        return (phrase.methodName == "CloneObject" || phrase.methodName == "SceneStart") &&
               HasAsParameter(phrase, object);
    };
    // One cloning phrase rules out the whole sentence, whatever its other phrases do. Cloning some
    // other object does not.
    return sentence.AnyPhrase(mentions) && !sentence.AnyPhrase(spawns);
}

} // namespace

ZSceneObject* GameDuplication::DuplicateObject(ZSceneObject& objectToDup, const How& how) {
    const ScopedFlag adding(scene.addingNewObject);
    ZSceneObject* copy =
        how.usePool ? ObjectsPoolManager::I().GetCloneFromPool(objectToDup) : SimpleDuplicate(objectToDup);
    if (!copy)
        return nullptr;

    Node& node = copy->GetNode();
    const Node& place = (how.cloneAt ? *how.cloneAt : objectToDup).GetNode();
    // Kept as a value, since it is needed again after the group has been copied.
    const Vec2 position = place.Position();
    node.SetPosition(position);
    node.SetAngle(place.Angle());
    // The placed scale, not the one that the node has now, which a game may have changed.
    if (!how.cloneAt)
        node.SetLocalScale(objectToDup.BaseBehavior().PlacedScale());
    copy->BaseBehavior().SetBasePropertiesToCurrentState();

    // A copy that Stop did not remove would have no state to go back to.
    copy->createdAtRuntime = scene.Play().IsPlaying();
    // Copying "Cat-c12" looks for a free name from "Cat-c" again, so copies of copies do not pile
    // up endings. A clone keeps the name it has.
    if (!scene.Play().IsPlaying())
        copy->SetName(scene.FirstFreeName(WithoutCopyNumber(copy->Name()) + "-c", 1));
    if (how.duplicateEvents && !how.usePool)
        DuplicateEvents(objectToDup, *copy);
    scene.AddToObjectList(*copy);

    // Null means that there is no new group, and the copy itself is the result.
    ObjectGroup* group = scene.groupManager.CopyGroup(objectToDup, *copy, how.duplicateEvents);
    if (!group)
        return copy;
    // Copying the group may move its owner, so the place is set once more, and the base properties
    // are taken again after it.
    if (how.cloneAt)
        node.SetPosition(position);
    copy->BaseBehavior().SetBasePropertiesToCurrentState();
    // Run makes the colliders of the groups that exist at the start; a group born during the game
    // has to get its own here.
    if (scene.Play().IsPlaying())
        GroupManager::RecreateColliderForGroup(*group);
    return group->groupObjects.empty() ? copy : dynamic_cast<ZSceneObject*>(group->groupObjects.front().Get());
}

ZSceneObject* GameDuplication::SimpleDuplicate(ZSceneObject& objectToDup) {
    // With 100 active clones one more is still made; with 101 the copy is refused. Outside a game
    // there is no limit.
    if (scene.Play().IsPlaying() && scene.ActiveClonedObjects() > MaxClones)
        return nullptr;
    // The name alone decides. A panel opens in place of the copy, and the caller gets null, as at
    // the clone limit.
    if (objectToDup.Name() == "Arduino UNO") {
        DialogPort::Get().OpenWindow("ArduinoDropPanel");
        return nullptr;
    }

    ZSceneObject& copy = scene.CreatePlacedObject(objectToDup.Name(), {0, 0});
    const std::vector<ZBehavior*> originals = ObjectCopy::CopiedBehaviors(objectToDup);
    BehaviorMatcher matcher(copy, originals);
    for (ZBehavior* original : originals) {
        ZBehavior* behavior = matcher.FindOrAdd(original->BehaviorName(), original->BehaviorClassName());
        if (!behavior)
            continue;
        // The values are in place before the behaviour hears that it has joined the scene.
        ObjectCopy::TakeValues(*behavior, *original);
        behavior->ObjectAddedToScene(nullptr);
        ObjectCopy::BringToFront(*behavior);
        // Run started the behaviours of the objects listed at the time, so a clone's are started
        // here, one by one, once they have their values.
        if (scene.Play().IsPlaying())
            behavior->SetRuntime(true);
    }
    return &copy;
}

std::vector<EventSentence*> GameDuplication::DuplicateEvents(ZSceneObject& objectToDup, ZSceneObject& obj) {
    // The copy joins the class, whose sentences cover it.
    if (!objectToDup.Class().Empty())
        return {};

    EventManager& events = EventManager::I();
    std::vector<EventSentence*> copies;
    // The count is fixed beforehand and the sentences are reached by index, because the loop adds
    // to the same list. The copies are thus not visited themselves.
    for (std::size_t i = 0, count = events.Events().size(); i < count; ++i) {
        if (!GoesWithCopies(*events.Events()[i], objectToDup))
            continue;
        std::shared_ptr<EventSentence> copy = events.Events()[i]->Copy();
        copy->ForEachPhrase([&](EventBlockPhrase& phrase) {
            // A phrase can speak of the object as its subject, as its parameter or as both, so the
            // two are checked independently.
            if (phrase.subscribedObject == &objectToDup)
                phrase.subscribedObject = &obj;
            if (HasAsParameter(phrase, objectToDup))
                phrase.parameters = std::vector{Value(&obj)};
        });
        // The pointer is taken before the sentence is handed over; `copy` must not be read after
        // that.
        copies.push_back(copy.get());
        events.AddNewEventSentence(std::move(copy));
    }
    return copies;
}

} // namespace zavvo
