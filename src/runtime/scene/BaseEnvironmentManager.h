#pragma once

#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/infra/ScopedFlag.h"
#include "runtime/scene/DepthOrder.h"
#include "runtime/scene/GameClasses.h"
#include "runtime/scene/GameDocument.h"
#include "runtime/scene/GameDuplication.h"
#include "runtime/scene/GamePlay.h"
#include "runtime/scene/GameView.h"
#include "runtime/scene/GroupManager.h"

namespace zavvo {

class ZCameraBehavior;
class ZInputBehavior;
class ZSystemBehavior;

/// The manager of a scene that shows a game. It keeps the object list, and owns a part for each other concern: the
/// classes, the depth order, the groups, the view, play mode, the reading of documents and the copying of objects. It
/// expects the nodes that `BuildGameScene` makes.
class BaseEnvironmentManager : public Component {
public:
    using Members = GameClasses::Members;
    using ObjectClass = GameClasses::ObjectClass;
    /// Adds the camera behaviour to the main camera's node. The editor has one of its own.
    using CameraFactory = std::function<ZCameraBehavior&(Node&)>;

    static constexpr bool IsUsingPoolForClones = true;

    explicit BaseEnvironmentManager(CameraFactory addCameraBehavior = {});

    /// Null in a scene without a game.
    static BaseEnvironmentManager* Instance();
    /// Throws in a scene without a game.
    static BaseEnvironmentManager& I() { return *Handle<BaseEnvironmentManager>(Instance()); }

    virtual bool IsEditor() const { return false; }
    virtual bool IsMaker() const { return false; }

    // The objects.

    /// "System", "Camera", and then the others in order of creation. Actions change it: walk it by index.
    const std::vector<Handle<ZObject>>& ObjectList() const { return objectList; }
    /// For the objects that are made elsewhere: the variables' object and the owners of groups.
    void AddToObjectList(ZObject& object) {
        objectList.push_back(&object);
        ++objectListChanges;
    }
    /// Grows with every change of `ObjectList`.
    std::uint64_t ObjectListChanges() const { return objectListChanges; }
    /// The placed ones.
    std::vector<ZSceneObject*> SceneObjects() const;
    ZObject* GetObject(const ZObject* objToFind) const;
    ZObject* GetObject(std::string_view name) const;
    int ActiveClonedObjects() const;
    /// Each asset once, in the order first met.
    std::vector<AssetRef> AssetList() const;
    bool AddingNewObject() const { return addingNewObject; }
    /// While the result lives, property changes record no undo step, which would catch the scene half changed.
    [[nodiscard]] ScopedFlag HoldUndo() { return ScopedFlag(undoHeld); }
    bool IsUndoHeld() const { return undoHeld || addingNewObject; }

    /// An object that shows a library image, or a GIF when `type` is "gif", at a world point, under a name of its own.
    ZSceneObject& AddObjectToWorldWithUUIDAndPos(const std::string& assetUuid, const std::string& objectName, Vec2 pos,
                                                 std::string_view type);

    struct Removal {
        /// Blanks the phrases that mention the object, where otherwise their sentences go.
        bool soft = false;
        /// Closes the object's gap in the depth order.
        bool sort = false;
        /// The pools are being emptied: a clone is destroyed, whatever `usePool` says, and leaves no gap to close.
        bool isCleaningPools = false;
        /// Returns a clone to its pool, keeping its sentences.
        bool usePool = false;
    };
    void RemoveObject(ZObject* obj, const Removal& how);

    /// Stops the game and removes every placed object, class, group and sentence.
    virtual void ClearScene();
    /// Also puts the camera and the background in their first state.
    virtual void ResetScene();
    void InitialState();
    /// Lists the placed objects that the scene's nodes hold but the object list lacks, and rebuilds their groups.
    void RecreateGroups();

    /// The object classes.
    GameClasses& Classes() { return classes; }
    const GameClasses& Classes() const { return classes; }
    /// The depth order of the listed objects.
    DepthOrder& Depth() { return depth; }
    const DepthOrder& Depth() const { return depth; }
    /// The cameras, the background, the covers and the canvas.
    GameView& View() { return view; }
    const GameView& View() const { return view; }
    /// Run and Stop.
    GamePlay& Play() { return play; }
    const GamePlay& Play() const { return play; }
    /// The reading of a project document's entries into objects.
    GameDocument& Document() { return document; }
    /// The copying of objects, and of the sentences that mention them.
    GameDuplication& Duplication() { return duplication; }

    /// The parents of the placed objects, and of those on the "User Interface" layer. Their unit is the metre.
    Handle<Node> rootObject;
    Handle<Node> UIObjects;
    /// Null until each has been set up, which is while the manager is created.
    Handle<ZSystemBehavior> systemBehavior;
    Handle<ZCameraBehavior> cameraBehavior;
    Handle<ZInputBehavior> inputBehavior;
    GroupManager groupManager{*this};

    /// Sliders, control pads and counters add and remove themselves.
    std::vector<Handle<ZBehavior>> SliderObjects;
    std::vector<Handle<ZBehavior>> JoystickObjects;
    std::vector<Handle<ZBehavior>> CounterList;

protected:
    void OnCreate() override;

    /// An object with only its base behaviour, at a world point, not yet listed.
    ZSceneObject& CreatePlacedObject(const std::string& name, Vec2 pos);
    /// `name`, or the first free one of "name 2", "name 3" and so on.
    std::string UniqueName(const std::string& name) const;

    bool addingNewObject = false;

private:
    /// They make objects as the manager's own methods do.
    friend class GameDocument;
    friend class GameDuplication;

    std::string FirstFreeName(const std::string& prefix, int firstNumber) const;

    CameraFactory addCameraBehavior;
    std::vector<Handle<ZObject>> objectList;
    std::uint64_t objectListChanges = 0;
    DepthOrder depth{objectList};
    GameClasses classes;
    GameView view{*this};
    GamePlay play{*this};
    GameDocument document{*this};
    GameDuplication duplication{*this};
    bool undoHeld = false;
};

} // namespace zavvo
