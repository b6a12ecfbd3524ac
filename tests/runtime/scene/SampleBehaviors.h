/*
 * Supplies the sample behaviours and the fixture that the scene tests build on. Picture gives an
 * object a visible size and a depth, and Tally holds a count and records ticks, loads and pauses
 * for a test to read. SceneTest registers both before a test body runs, because Give finds them by
 * the class name in their declaration. Its helpers read the scene afresh at each call, so they can
 * be used again after a reload or an undo.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/scene/SceneListeners.h"
#include "support/GameTest.h"

namespace zavvo::sample {

/// Shows a square of one metre, and takes part in the depth order.
class Picture final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "SamplePicture",
                                                     .name = "Picture",
                                                     .version = {1, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Appearance};

private:
    void BehaviorSetup() override {
        Identify();
        // Depth order works through this property; an object without it has the depth -1.
        AddProperty("Depth Index", Slider("depth", 0));
        // 30 pixels at 30 pixels to the unit make a side of 1, on which the expected centres and
        // bounds of groups rest.
        GetNode().AddComponent<SpriteRenderer>(Sprite::Create(Texture::Create(Image(30, 30)), 30));
    }
};

/// An object may have several, all of one name.
class Tally final : public ZBehavior, public IPausable, public ISceneLoadListener {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "SampleTally",
                                                     .name = "Tally",
                                                     .version = {1, 0, 0},
                                                     .attributes = AdditionalFunctionality | MultipleAllowed};

    void EventManagerTick() override { ++ticks; }
    void SetPlayState(bool value) override { playing = value; }
    void SceneLoaded() override { ++loads; }

    int ticks = 0;
    int loads = 0;
    // Starts as true, so a false can only come from a call to SetPlayState.
    bool playing = true;

private:
    void BehaviorSetup() override {
        Identify();
        AddProperty("Count", NumberField("count", 0.f));
        AddProperty("On", Toggle("on", false));
        // The action and the condition work on the same property, so a test can set the count by
        // one and ask for it by the other.
        AddAction("SetCount", NumberField("set"), Sets("Count"));
        AddCondition("HasCount", NumberField("has"), Equals("Count"));
    }
};

/// The editor's scene, with these behaviours registered.
class SceneTest : public EditorGameTest {
protected:
    SceneTest() {
        ComponentHelper::Register<Picture>();
        ComponentHelper::Register<Tally>();
    }

    // The depth is a Value so that a test can pass text or a fraction type as a document might
    // hold it.
    static ZSceneObject& AddPicture(const std::string& name, Vec2 position = {0, 0}, Value depth = 0) {
        ZSceneObject& object = Add(name, position);
        Give(object, "SamplePicture", {{"Depth Index", depth}});
        return object;
    }
    static ZSceneObject& Duplicate(ZSceneObject& object) {
        // The result is dereferenced unchecked, so this is for copies that succeed. Tests of a
        // refusal call DuplicateObject themselves and compare with null.
        return *Handle<ZSceneObject>(Scene().Duplication().DuplicateObject(object, {.duplicateEvents = true}));
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const ZSceneObject* object : Scene().SceneObjects())
            names.push_back(object->Name());
        return names;
    }
    /// Of the object's tallies, in order.
    static std::vector<float> Counts(const ZObject& object) {
        std::vector<float> counts;
        // Looks up by class name and gets all of them, with an empty result for an object that has
        // none.
        for (const ZBehavior* tally : object.GetBehaviorsByClassName("SampleTally"))
            counts.push_back(tally->Get("Count").ToFloat());
        return counts;
    }
    static std::size_t UndoSteps() { return Document().History().Count(); }
};

} // namespace zavvo::sample
