/*
 * Turns document entries into scene objects and their behaviours. A placed object takes two calls:
 * one creates it under its name, the other pairs its behaviour entries with behaviours through a
 * BehaviorMatcher and writes their properties. System and Camera objects exist beforehand, so for
 * them one call configures what they already have. The scene's `addingNewObject` flag is held for
 * the length of each of these calls.
 */
#include "runtime/scene/GameDocument.h"

#include "engine/render/Camera.h"
#include "platform/Log.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/document/Document.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/BehaviorMatcher.h"

namespace zavvo {
namespace {

/// Far more than anyone adds by hand. Matching them up takes time that grows faster than their number.
constexpr std::size_t MostBehaviors = 500;

// The matcher gets the names of the whole list before the first entry is looked up, including
// those of entries that are skipped later. The size is tested first: 500 entries pass, 501 throw
// before any behaviour is touched.
BehaviorMatcher MatcherFor(ZObject& object, const Json& entries) {
    if (entries.size() > MostBehaviors)
        throw DocumentError(fmt::format("\"{:.40}\" has too many behaviours", object.Name()));
    std::vector<Symbol> names;
    for (const Json& entry : entries)
        names.push_back(JsonText(entry, "Behavior Name"));
    return {object, std::move(names)};
}

/// These belong on the scene's own hidden objects.
bool IsSystemClass(Symbol className) {
    return className == ZSystemBehavior::Declaration.className || className == ZCameraBehavior::Declaration.className ||
           className == ZInputBehavior::Declaration.className || className.View().starts_with("ZGlobal");
}

// Finds the word anywhere in the name, with a capital C. The two passes over a held-back entry use
// this test and its negation, so a property is applied in exactly one of them.
bool IsColliderProperty(std::string_view name) {
    return name.find("Collider") != std::string_view::npos;
}

void WarnOfSkipped(const ZObject& object, Symbol className) {
    Log::Warning("\"{:.40}\" cannot have the behaviour \"{:.40}\", which is skipped", object.Name(), className.View());
}

} // namespace

ZSceneObject& GameDocument::AddObjectToWorldFromJSON(const Json& js) {
    const ScopedFlag adding(scene.addingNewObject);
    // The name is all that is read from the entry here. The camera's position is a starting place.
    ZSceneObject& object =
        scene.CreatePlacedObject(JsonText(js, "Object Name"), scene.View().SceneCamera()->GetNode().Position());
    scene.AddToObjectList(object);
    return object;
}

void GameDocument::AddBehaviorsToObjectFromJSON(ZObject& kObject, const Json& js) {
    const ScopedFlag adding(scene.addingNewObject);
    const Json& entries = JsonArray(js, "Object Behaviors");
    BehaviorMatcher matcher = MatcherFor(kObject, entries);

    // The collider is worked out once the picture is known. Older games keep its settings with the picture.
    std::vector<const Json*> heldBack;
    // Stays null when no "Base" entry gives a behaviour; the held-back collider settings are then
    // not applied.
    ZBehavior* base = nullptr;
    ZBehavior::VersionNumbers baseVersion;

    for (const Json& entry : entries) {
        const Symbol name = JsonText(entry, "Behavior Name");
        const Symbol className = JsonText(entry, "Behavior Class Name");
        // A system class never reaches the matcher, so it cannot be added to a placed object.
        ZBehavior* behavior = IsSystemClass(className) ? nullptr : matcher.FindOrAdd(name, className);
        if (!behavior) {
            WarnOfSkipped(kObject, className);
            continue;
        }
        // Comes before the properties, so that the document's values are written last.
        behavior->ObjectAddedToScene(nullptr);
        const ZBehavior::VersionNumbers version = ParseVersion(JsonText(entry, "Version"));
        const Json& properties = JsonArray(entry, "Behavior Properties");
        if (name != "Base" && name != "Sprite" && name != "Gif") {
            SetPropertiesToJSON(*behavior, properties, version);
            continue;
        }
        // First pass: everything but the collider. The second pass, after the loop, gives the
        // collider settings to the base behaviour, even those found under "Sprite" or "Gif", and
        // reads them with the version of the "Base" entry.
        SetPropertiesToJSON(*behavior, properties, version, std::not_fn(IsColliderProperty));
        // Points into `js`, which outlives this call. The order of entries is kept, so a later
        // entry's collider setting is applied over an earlier one's.
        heldBack.push_back(&properties);
        if (name == "Base") {
            base = behavior;
            baseVersion = version;
        }
    }

    if (base) {
        for (const Json* properties : heldBack)
            SetPropertiesToJSON(*base, *properties, baseVersion, IsColliderProperty);
    }
}

// System classes are not filtered out here as they are for placed objects, since these are the
// objects that carry them.
void GameDocument::ConfigureSystemObjectFromJSON(const Json& js, ZObject& kObject) {
    const ScopedFlag adding(scene.addingNewObject);
    const Json& entries = JsonArray(js, "Object Behaviors");
    BehaviorMatcher matcher = MatcherFor(kObject, entries);
    for (const Json& entry : entries) {
        // Nothing is added here: it would outlive the project, on an object that lacks what behaviours rely on.
        const Symbol className = JsonText(entry, "Behavior Class Name");
        ZBehavior* behavior = matcher.Find(JsonText(entry, "Behavior Name"), className);
        if (!behavior) {
            WarnOfSkipped(kObject, className);
            continue;
        }
        behavior->ObjectAddedToScene(nullptr);
        SetPropertiesToJSON(*behavior, JsonArray(entry, "Behavior Properties"),
                            ParseVersion(JsonText(entry, "Version")));
    }
}

} // namespace zavvo
