#pragma once

#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/globals/ZGlobalNumberBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/ports/HistoryPort.h"
#include "runtime/scene/GameScene.h"
#include "support/SentenceBuilder.h"

namespace zavvo {

/// Builds and plays a game in the current engine, on a screen of 1920 x 1080 that shows 6.4 x 3.6 metres around the
/// origin. Positions and sizes are metres. Tests get it through `GameTest`; benchmarks make one themselves.
class GameBuilder {
public:
    enum class Mode { Player, Editor };
    struct Setting {
        Symbol property;
        Value value;
    };

    explicit GameBuilder(Mode mode = Mode::Player) {
        Screen::SetSize(1920, 1080);
        for (const char* name : {"PlayerScene", "EditorScene"})
            Scenes::I().Register(name, [] { BuildGameScene(); });
        OpenScene(mode);
    }

    /// For a fixture that builds its own scene.
    struct NoScene {};
    explicit GameBuilder(NoScene) {}

    /// Replaces the scene with a new, empty one. Only the editor records undo steps.
    void OpenScene(Mode mode) {
        mode == Mode::Editor ? history.Plug() : history.Unplug();
        Scenes::I().LoadNow(mode == Mode::Editor ? "EditorScene" : "PlayerScene");
        Step();
    }

    static EnvironmentManager& Scene() { return EnvironmentManager::I(); }
    static ZSystemBehavior& System() { return *Scene().systemBehavior; }
    static ZCameraBehavior& CameraBehavior() { return *Scene().cameraBehavior; }
    static EventSentences& Sentences() { return EventManager::I().Events(); }
    static SavedStateManager& Document() { return SavedStateManager::I(); }

    // Building.

    /// An object with only its base behaviour, and a box collider of that size.
    static ZSceneObject& Add(const std::string& name, Vec2 position = {0, 0}, Vec2 size = {1, 1}) {
        const ScopedFlag oneStep = Scene().HoldUndo();
        ZSceneObject& object = Scene().AddObjectToWorldFromDef({.name = name}, {0, 0});
        MoveTo(object, position);
        object.BaseBehavior().ObjectSizeChanged(Vec3(size, 1));
        return object;
    }
    /// The same, in an object class.
    static ZSceneObject& AddMember(Symbol className, Vec2 position = {0, 0}, Vec2 size = {1, 1}) {
        ZSceneObject& object = Add(className.Text(), position, size);
        object.SetClass(className);
        return object;
    }

    /// Adds a registered behaviour as the library would, and sets some of its properties in order.
    template <class Behavior = ZBehavior>
    static Behavior& Give(ZObject& object, Symbol className, std::initializer_list<Setting> properties = {}) {
        ZBehavior* behavior = object.AddBehavior(className);
        if (!behavior)
            throw std::invalid_argument(className.Text() + " is not registered, or was refused");
        behavior->ObjectAddedToScene(nullptr);
        for (const auto& [name, value] : properties)
            Set(*behavior, name, value);
        return dynamic_cast<Behavior&>(*behavior);
    }

    /// Unlike `SetProperty`, throws for a property that does not exist.
    static void Set(ZBehavior& behavior, Symbol property, Value value) {
        if (!behavior.GetProperty(property))
            throw std::invalid_argument(behavior.BehaviorName().Text() + " has no property " + property.Text());
        behavior.SetProperty(property, std::move(value));
    }
    /// On the object's base behaviour.
    static void Set(ZSceneObject& object, Symbol property, Value value) {
        Set(object.BaseBehavior(), property, std::move(value));
    }
    static void MoveTo(ZSceneObject& object, Vec2 position) {
        object.BaseBehavior().SetBasePropertiesToCurrentState();
        Set(object, "Position", Vec3(position, object.GetNode().LocalPosition().z));
    }

    /// A global Number variable; read it with `currValue`.
    static ZGlobalNumberBehavior& AddNumber(const std::string& name, float defaultValue = 0) {
        ZBehavior& variable =
            *Handle<ZBehavior>(ZGlobalParametersManager::I().AddUserParam(name, GlobalParamType::Number));
        Set(variable, "DefaultValue", defaultValue);
        return dynamic_cast<ZGlobalNumberBehavior&>(variable);
    }

    /// These start a sentence.
    static SentenceBuilder Always() { return {}; }
    static SentenceBuilder AtStart() { return When(System(), "SceneStart"); }
    static SentenceBuilder When(const SentenceBuilder::Target& target, Symbol condition,
                                const SentenceBuilder::Argument& argument = {}) {
        return Always().And(target, condition, argument);
    }

    // Looking.

    /// Throws when there is none. Loading and undo replace every object, so look it up again afterwards.
    static ZSceneObject& Find(std::string_view name) {
        auto* object = dynamic_cast<ZSceneObject*>(Scene().GetObject(name));
        return object ? *object : throw std::invalid_argument("No object is named " + std::string(name));
    }
    template <class Behavior> static Behavior& BehaviorOf(const ZObject& object) {
        return *Handle<Behavior>(object.GetNode().GetComponent<Behavior>());
    }
    /// In the world, whatever the object's parent.
    static Vec2 PositionOf(const Component& object) { return object.GetNode().Position() / World::UnitsPerMetre; }
    static float AngleOf(const Component& object) { return object.GetNode().Angle(); }
    /// The clones that are in use, oldest first.
    static std::vector<ZSceneObject*> Clones() {
        std::vector<ZSceneObject*> objects = Scene().SceneObjects();
        std::erase_if(objects, [](const ZSceneObject* object) { return !object->createdAtRuntime; });
        return objects;
    }

    /// These run a condition or an action at once, and throw when the behaviour has none of that name.
    static bool Ask(ZBehavior& behavior, Symbol condition, const SentenceBuilder::Argument& argument = {}) {
        return Invoke(behavior, behavior.Conditions(), condition, argument).value();
    }
    static void Do(ZBehavior& behavior, Symbol action, const SentenceBuilder::Argument& argument = {}) {
        Invoke(behavior, behavior.Actions(), action, argument);
    }

    // Playing.

    static void Step(int frames = 1, double secondsEach = World::FrameTime) {
        for (int i = 0; i < frames; ++i)
            Engine::Current().Step(secondsEach);
    }
    static void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / World::FrameTime))); }
    /// Starts the game and plays that many frames.
    static void Play(int frames = 0) {
        Scene().Play().Run();
        Step(frames);
    }
    static void Stop() { Scene().Play().Stop(); }

    /// Each of these plays the frame that sees it. Pointer positions are pixels from the bottom left corner.
    static void Press(KeyCode key) { Input::PostKey(key, true), Step(); }
    static void Release(KeyCode key) { Input::PostKey(key, false), Step(); }
    static void PointerDown(Vec2 pixel) { Input::PostPointerDown(pixel), Step(); }
    static void PointerMove(Vec2 pixel) { Input::PostPointerMove(pixel), Step(); }
    static void PointerUp(Vec2 pixel) { Input::PostPointerUp(pixel), Step(); }
    static void Tap(KeyCode key) { Press(key), Release(key); }
    static void Click(Vec2 pixel) { PointerDown(pixel), PointerUp(pixel); }

    /// Where the main camera shows a point of the world.
    static Vec2 PixelOf(Vec2 position) {
        return Scene().View().SceneCamera()->WorldToScreen(position * World::UnitsPerMetre);
    }
    /// Where an object, or anything else on a node, is shown by the camera that draws it.
    static Vec2 PixelOf(const Component& object) {
        const Node& node = object.GetNode();
        const Camera* camera =
            Scene().View().UICamera()->Draws(node.Layer()) ? Scene().View().UICamera() : Scene().View().SceneCamera();
        return camera->WorldToScreen(node.Position());
    }

    // The document.

    static std::string Save() { return Document().SaveZavvo(); }
    static void Load(std::string_view document) { Document().LoadZavvo(document); }
    static void Reload() { Load(Save()); }
    /// Records an undo step, as the editor does after each of the user's actions.
    static void Snapshot() { Document().SaveState(); }
    static void Undo() { Document().RestorePreviousState(); }
    static void Redo() { Document().RestoreFutureState(); }

private:
    static std::optional<bool> Invoke(ZBehavior& behavior, const ZPropertyTable& methods, Symbol name,
                                      const SentenceBuilder::Argument& argument) {
        if (!methods.Find(name))
            throw std::invalid_argument(behavior.BehaviorName().Text() + " does not offer " + name.Text());
        return behavior.InvokeMethod(name, argument.value.value_or(Value()));
    }

    HistoryPort history;
};

} // namespace zavvo
