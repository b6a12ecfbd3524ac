#pragma once

#include "engine/scene/Object.h"
#include "engine/values/Symbol.h"

#include <cstdint>
#include <list>
#include <vector>

namespace zavvo {

class ZSceneObject;

/// A scene's object classes, each with its members. The empty name is no class. Removing or renaming a class, and a
/// class's last member leaving, change the sentences that speak of it.
class GameClasses {
public:
    using Members = std::vector<Handle<ZSceneObject>>;
    struct ObjectClass {
        Symbol name;
        /// In the order in which they joined. Pooled copies are among them, inactive while they wait.
        Members members;
        /// The instance ids of the members in order, so that joining and leaving need not read the whole list: a class
        /// may have tens of thousands, and every member joins again when the game starts. Members most often join in
        /// order of creation, which appends.
        std::vector<std::uint64_t> sortedIds;
    };

    /// In order of creation.
    const std::list<ObjectClass>& All() const { return objectClasses; }
    /// The list itself, which lasts as long as the class; null for a name that is no class.
    const Members* GetObjectClass(Symbol groupName) const;
    int ObjectClassLength(Symbol groupName) const;
    /// These three answer false, and change nothing, when a new name is taken or there is no class to remove.
    bool AddObjectClass(Symbol groupName);
    bool RemoveObjectClass(Symbol groupName);
    bool RenameClass(Symbol oldName, Symbol newName);
    /// For the base behaviour; others call `ZSceneObject::SetClass`.
    void AddToObjectClass(Symbol groupName, ZSceneObject& sceneObject);
    void RemoveFromObjectClass(Symbol groupName, ZSceneObject& sceneObject);
    /// Forgets every class, and leaves the sentences as they are.
    void Clear() { objectClasses.clear(); }

private:
    ObjectClass* FindClass(Symbol name);

    std::list<ObjectClass> objectClasses;
};

} // namespace zavvo
