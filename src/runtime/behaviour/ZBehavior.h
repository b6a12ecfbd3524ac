#pragma once

#include "engine/scene/Node.h"
#include "runtime/behaviour/AssetRef.h"
#include "runtime/behaviour/BehaviorDeclaration.h"
#include "runtime/behaviour/Descriptors.h"
#include "runtime/behaviour/Parameters.h"
#include "runtime/behaviour/ValueSources.h"

#include <array>
#include <map>
#include <optional>
#include <span>

namespace zavvo {

class RigidBody;
class EnvironmentManager;

/// One capability of a scene object. Its class's `Declaration` says what it is (see BehaviorDeclaration.h), and
/// `BehaviorSetup` declares its properties, conditions and actions once; the inspector, the project document and the
/// event sentences all read those declarations.
///
///     static constexpr BehaviorDeclaration Declaration{.className = "ZWobbleBehavior",
///                                                      .name = "Wobble",
///                                                      .version = {2, 0, 0},
///                                                      .attributes = AdditionalFunctionality,
///                                                      .icon = "Behaviors/b_wobble.png"};
///
///     void ZWobbleBehavior::BehaviorSetup() {
///         Identify();
///
///         AddProperty("Swing", Slider("lbl_dsp_swing", 15.f).Range(0, 90).Units("degrees"));
///         AddAction("SetSwing", Slider("lbl_dsp_set_swing").Range(0, 90), Sets("Swing"));
///         AddCondition("IsTilted", Plain("lbl_dsp_tilted"), &ZWobbleBehavior::IsTilted);
///         AddAction("Wobble", Plain("lbl_dsp_wobble"), [](ZWobbleBehavior& self) { self.Kick(); });
///     }
///
/// The conditions and actions are bound once for the whole class, so a lambda takes its behaviour as the first
/// parameter instead of capturing `this`.
class ZBehavior : public Component {
public:
    enum BehaviorAttribute : unsigned {
        Undefined = 0,
        /// Part of the object's own equipment: never removed with the rest, never copied across an object class.
        ObjectBase = 1,
        AdditionalFunctionality = 2,
        MultipleAllowed = 4,
        Physics = 8,
        Effects = 16,
        /// Not a bit of its own.
        Sounds = 18,
        Unserializable = 32,
        Hidden = 256,
    };

    struct ActionInfo {
        Symbol name;
        std::function<bool(ZBehavior&, const Value&)> actionPointer;
        bool isCondition;
        Symbol parameterTypeAsString;
    };
    /// The conditions and actions of a class, which all its behaviours share when their set-ups declare the same.
    using MethodTable = NamedTable<ActionInfo, &ActionInfo::name>;

    using VersionNumbers = std::vector<int>;
    using Definition = std::map<std::string, Value>;

    Symbol BehaviorName() const { return behaviorName; }
    void SetBehaviorName(Symbol name) { behaviorName = name; }
    Symbol BehaviorClassName() const { return behaviorClassName; }
    /// `Undeclared` for a class that declares nothing.
    const BehaviorDeclaration& Declared() const { return *declaration; }
    BehaviorKind Kind() const { return declaration->kind; }
    const VersionNumbers& Version() const { return version; }
    void SetVersion(VersionNumbers numbers) { version = std::move(numbers); }
    unsigned AttributeMask() const { return attributeMask; }
    bool HasAttribute(BehaviorAttribute flag) const { return (attributeMask & flag) == flag; }
    bool Setup() const { return setup; }
    bool IsRunning() const { return behaviorRunning; }
    /// Which of `EventManagerTick` and `EventManagerLateTick` the behaviour's class overrides: most override neither,
    /// and a scene may hold thousands of behaviours.
    enum TickHook : unsigned char { TickBeforeSentences = 1, TickAfterSentences = 2 };
    unsigned TickHooks() const { return tickHooks; }
    template <class T> static constexpr unsigned char TickHooksOf() {
        // A hook that is not overridden is still a member of ZBehavior; one that cannot be named is a private override.
        using Hook = void (ZBehavior::*)();
        constexpr bool PlainTick = requires {
            requires std::same_as<decltype(&T::EventManagerTick), Hook>;
        };
        constexpr bool PlainLate = requires {
            requires std::same_as<decltype(&T::EventManagerLateTick), Hook>;
        };
        return (PlainTick ? 0 : TickBeforeSentences) | (PlainLate ? 0 : TickAfterSentences);
    }
    /// `Node::AddComponent` calls this with the class that it makes, before the behaviour is set up.
    template <class T> static void OfClass(T& made) {
        ZBehavior& behavior = made;
        behavior.tickHooks = TickHooksOf<T>();
        if constexpr (requires { T::Declaration; })
            behavior.declaration = &T::Declaration;
    }

    ZObject* ThisObject();
    /// Null on the scene's own hidden objects.
    ZSceneObject* ThisSceneObject();

    const ZPropertyTable& Properties() const { return properties; }
    const ZPropertyTable& Conditions() const { return *conditions; }
    const ZPropertyTable& Actions() const { return *actions; }

    /// These three give null for a name that is not registered. Do not keep the record: keep its name.
    ZProperty* GetProperty(Symbol name) { return properties.Find(name); }
    const ZProperty* ConditionPropertyInfo(Symbol name) const { return conditions->Find(name); }
    const ZProperty* ActionPropertyInfo(Symbol name) const { return actions->Find(name); }

    /// A property's value. A name that is not registered is a mistake, a misspelt one most likely: it gives the null
    /// value, and an error is logged, once for each behaviour.
    const Value& Get(Symbol name) const {
        const ZProperty* property = properties.Find(name);
        if (!property) [[unlikely]]
            return ReportUnknownProperty(name);
        return property->value;
    }
    /// For a property that some behaviours declare and others do not: the null value, quietly, where it is missing.
    const Value& GetOptional(Symbol name) const {
        const ZProperty* property = properties.Find(name);
        return property ? property->value : NoValue;
    }
    float Number(Symbol property) const { return Get(property).ToFloat(); }
    bool IsOn(Symbol property) const { return Get(property).ToBool(); }
    /// Empty for what is no text. Valid until the property changes.
    std::string_view Chosen(Symbol property) const;

    /// The only way in which properties change: stores, applies and may record an undo step. An unknown name, an
    /// unchanged value and a number that is not finite are ignored.
    void SetProperty(Symbol name, Value value);
    /// Takes over the values of `other`.
    void SetPropertiesToOther(const ZBehavior& other) { SetPropertiesToOtherWithExceptions(other, {}); }
    void SetPropertiesToOtherWithExceptions(const ZBehavior& other, std::span<const Symbol> exceptions);
    /// Applies every property again.
    void PropertiesUpdated();

    /// Runs a condition, which answers, or an action, which does not. A linked behaviour stands for its value.
    std::optional<bool> InvokeMethod(Symbol name, const Value& argument = NoValue);
    /// The same with a method of this behaviour's own table, found once for all those that share it.
    std::optional<bool> InvokeMethod(const ActionInfo& method, const Value& argument) {
        auto* linked = argument.AsObject<ILinkableBehavior>();
        const bool answer =
            linked ? method.actionPointer(*this, linked->RawValue()) : method.actionPointer(*this, argument);
        return method.isCondition ? std::optional(answer) : std::nullopt;
    }
    /// The conditions and actions, which the behaviours of a class share. A copy of `SharedMethods` keeps them.
    const MethodTable* Methods() const { return methods; }
    const std::shared_ptr<const MethodTable>& SharedMethods() const { return ownedMethods; }
    /// The type names of a condition's or action's parameters: none or one.
    std::vector<Symbol> GetMethodParameters(Symbol name) const;

    /// Empty when the category has no icon.
    std::string GetCategoryIconTexturePath(Symbol category) const;
    bool DoesUseCategory(Symbol category) const;
    static bool CheckListForCategory(const ZPropertyTable& records, Symbol category);
    /// Gives every property, condition and action this category, or only those that are in `onlyFrom`.
    void ChangeCategories(Symbol category, Symbol onlyFrom = {});

    void Init(Symbol name = {});
    void SetRuntime(bool running);
    /// Snapshots the properties before play.
    void SaveState();
    /// Puts the snapshot back without applying it, which leaving play mode does. A snapshot is used once.
    void RollbackState();

    /// After the behaviour was added in the editor, or its object was loaded, copied or taken from the pool.
    virtual void ObjectAddedToScene(const Definition* /*definition*/) {}
    /// After its object was made from a library asset.
    virtual void ObjectAddedToScene(const std::string& /*assetUuid*/, const std::string& /*name*/) {}
    /// The name that it has in the document, or on the object that is copied. A behaviour that makes up its own name
    /// takes this one instead, since sentences know it by that.
    virtual void AdoptName(Symbol /*name*/) {}
    /// Applies one property's value to the engine.
    virtual void PropertyUpdated(Symbol /*name*/) {}
    /// Each frame of play, before and after the event sentences. Only the behaviours whose class overrides them are
    /// called.
    virtual void EventManagerTick() {}
    virtual void EventManagerLateTick() {}
    /// The behaviour is destroyed while it runs. Clean-up for edit mode too belongs in `OnDestroy`.
    virtual void OnBehaviorRemoved() {}
    /// Play has started or stopped; `behaviorRunning` says which.
    virtual void RuntimeToggledLogic() {}
    /// Before the saved values of that version are applied.
    virtual void VersionUpgrade(const VersionNumbers& /*savedVersion*/) {}
    virtual std::vector<AssetRef> AssetList() { return {}; }
    /// A pooled clone is taken into use; `source` is the same behaviour on the object that it copies.
    virtual void PrepareForOutOfPool(ZBehavior& /*source*/) {}
    /// The curve that a slider's "mathFunc" option names: from slider position to value, or back when `inverse`.
    virtual float ApplyMathFunc(Symbol /*name*/, float value, bool /*inverse*/) const { return value; }

    void OnCreate() final { Init(); }
    /// An override calls this too.
    void OnDestroy() override;

protected:
    static const Value NoValue;

    virtual void BehaviorSetup() = 0;

    /// Takes the class name, the name, the version and the flags from the declaration, and gives its icon to the
    /// categories of the name and of the class name.
    void Identify() { Identify(declaration->name); }
    /// The same under a name that the set-up makes up, as "Hinge 2".
    void Identify(Symbol name);
    /// Flags that the behaviour gains after its set-up.
    void AddAttributes(unsigned attributes) { attributeMask |= attributes; }
    /// For a class that has several names: in the constructor. `declaration` outlives the behaviour.
    void Declare(const BehaviorDeclaration& declared) { declaration = &declared; }
    /// Whether another behaviour of the object has that name.
    bool IsNameTaken(Symbol name) const;
    /// The first of "prefix 1", "prefix 2" and so on, from `first`, that no other behaviour of the object has.
    Symbol FreeName(std::string_view prefix, int first = 1) const;
    /// `prefix` itself when it is free, and then "prefix 2", "prefix 3" and so on, as a second copy is called.
    Symbol FreeNameFrom(std::string_view prefix) const;
    /// For `AdoptName`: takes the name, with the categories, unless another behaviour of the object has it.
    void AdoptNameIfFree(Symbol name);
    /// The category of the entries that follow and name none. Until this is called it is the behaviour's name.
    void UseCategory(Symbol category) { currentCategory = category; }
    /// `iconPath` is like "Behaviors/b_drag.png".
    void AddCategoryIcon(Symbol category, Symbol iconPath);

    /// The first registration of a name wins.
    void AddProperty(Symbol name, ZProperty property);
    /// `method` is a member function or a lambda, whose parameter decides the type (see Parameters.h).
    template <class Method> void AddCondition(Symbol name, ZProperty descriptor, Method method) {
        AddMethod(name, std::move(descriptor), true, BindMethod(std::move(method)));
    }
    template <class Method> void AddAction(Symbol name, ZProperty descriptor, Method method) {
        AddMethod(name, std::move(descriptor), false, BindMethod(std::move(method)));
    }
    void AddCondition(Symbol name, ZProperty descriptor, Equals equals);
    void AddAction(Symbol name, ZProperty descriptor, Sets sets);
    /// A condition or action that runs when a sentence names it, but that the editor never offers.
    template <class Method> void AddUnlisted(Symbol name, bool isCondition, Method method) {
        BoundMethod bound = BindMethod(std::move(method));
        DeclareMethod({name, std::move(bound.call), isCondition, bound.parameterType});
    }

    /// The behaviour's own copy of an action's description, for one that changes it. Null for an unknown name.
    ZProperty* ChangeActionPropertyInfo(Symbol name);

    /// Destroys a node or component that the behaviour made: at the end of the frame in a real scene or during play.
    template <class T> void DoDestroy(T* object) const {
        if (object)
            DestroysLater() ? object->DestroyLater() : object->Destroy();
    }
    template <class T> static void DoDestroyImmediate(T* object) {
        if (object)
            object->Destroy();
    }

private:
    // What every frame reads comes first, in the line of memory of the component's own fields: a scene may hold
    // thousands of behaviours, and each line that a frame touches in each of them costs.
    /// What `ownedMethods` holds, without the reference count that lies in another line of memory.
    const MethodTable* methods = nullptr;

protected:
    bool behaviorRunning = false;
    /// The behaviour moves its object by physics, so the body turns dynamic when play starts.
    bool physicsEnabled = false;

private:
    unsigned char tickHooks = 0;

private:
    ZPropertyTable properties;

protected:
    Symbol behaviorName = "behavior";
    Handle<EnvironmentManager> environmentManager;
    Handle<RigidBody> rigidbody;

private:
    /// What a set-up declares besides the properties, before it is compared with the class's.
    struct Declarations {
        MethodTable methods;
        ZPropertyTable conditions;
        ZPropertyTable actions;
    };

    void AddMethod(Symbol name, ZProperty descriptor, bool isCondition, BoundMethod method);
    void DeclareMethod(ActionInfo info);
    /// Takes the class's tables in place of those that the set-up has just declared, where they agree.
    void ShareDeclarations();
    /// The descriptions to change: the class's are copied first.
    ZPropertyTable& Unshared(std::shared_ptr<ZPropertyTable>& table);
    static const std::shared_ptr<ZPropertyTable>& NoDescriptions();
    ZProperty Own(Symbol name, ZProperty record);
    bool DestroysLater() const;
    const Value& ReportUnknownProperty(Symbol name) const;

    /// Filled by the set-up, then given up for the class's tables.
    std::unique_ptr<Declarations> declared;
    std::shared_ptr<const MethodTable> ownedMethods;
    /// The descriptions of the conditions and actions. A scene may hold thousands of behaviours of one class, which
    /// all declare the same, so they share the class's tables, as they share `methods`: at some 130 bytes for each of
    /// the base behaviour's 88 entries, copies would take most of an object's memory and scatter what every frame
    /// reads. A behaviour that changes a description (a joint puts its name on them as their category) copies the
    /// table first, so it owns only what differs.
    std::shared_ptr<ZPropertyTable> conditions = NoDescriptions();
    std::shared_ptr<ZPropertyTable> actions = NoDescriptions();
    std::optional<ZPropertyTable> savedProperties;

    Handle<ZObject> thisObject;
    Handle<ZSceneObject> thisSceneObject;
    const BehaviorDeclaration* declaration = &Undeclared;
    Symbol behaviorClassName;
    Symbol currentCategory;
    VersionNumbers version;
    unsigned attributeMask = Undefined;
    std::vector<std::pair<Symbol, Symbol>> categoryIconTexturePath;
    bool setup = false;
    bool reportedUnknownMethod = false;
    mutable bool reportedUnknownProperty = false;
};

} // namespace zavvo
