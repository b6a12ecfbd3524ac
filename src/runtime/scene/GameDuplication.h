#pragma once

#include <vector>

namespace zavvo {

class BaseEnvironmentManager;
class EventSentence;
class ZObject;
class ZSceneObject;

/// Copies a scene's objects: their behaviours, the group that an object owns, and the sentences that mention them.
/// While a game plays, a copy is a clone, which Stop removes.
class GameDuplication {
public:
    /// More clones than this, and a plain copy is refused.
    static constexpr int MaxClones = 100;

    struct How {
        /// Copies the sentences that mention the object, for the copy. A pooled copy keeps those of its last use.
        bool duplicateEvents = false;
        /// Where the copy goes, with its angle; null puts it on the object, at the object's placed scale.
        ZObject* cloneAt = nullptr;
        /// Takes the copy from the object's pool of clones.
        bool usePool = false;
    };

    explicit GameDuplication(BaseEnvironmentManager& scene) : scene(scene) {}

    /// Null when the copy is refused; for the owner of a group, the first member of the new group.
    ZSceneObject* DuplicateObject(ZSceneObject& objectToDup, const How& how);
    /// Copies, for `obj`, the sentences that mention `objectToDup`.
    std::vector<EventSentence*> DuplicateEvents(ZSceneObject& objectToDup, ZSceneObject& obj);

private:
    /// A copy that is not yet placed, named or listed.
    ZSceneObject* SimpleDuplicate(ZSceneObject& objectToDup);

    BaseEnvironmentManager& scene;
};

} // namespace zavvo
