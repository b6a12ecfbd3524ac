/*
 * Keeps a behaviour's properties and the tables of actions and conditions that can be invoked by
 * name. Init runs BehaviorSetup, which collects declarations in a temporary place, and
 * ShareDeclarations then swaps them for tables that objects of the same class have in common.
 * After that a table is copied before one behaviour changes it. Property values belong to the
 * single behaviour, and SetProperty is the way to change them, as it also calls PropertyUpdated
 * and records undo steps.
 */
#include "runtime/behaviour/ZBehavior.h"

#include "engine/physics/RigidBody.h"
#include "platform/Log.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/scene/EnvironmentManager.h"

#include <fmt/format.h>

#include <typeindex>

namespace zavvo {
namespace {

/// The widgets of these kinds record the undo step themselves, when the gesture ends.
bool ChangesContinuously(ZPropertyGUI kind) {
    using enum ZProperty::ZPropertyGUI;
    // SetProperty saves no undo step for these, since a drag or a typed text would otherwise leave
    // one for each intermediate value.
    return kind == Text || kind == Vector3 || kind == Slider || kind == Color || kind == Number;
}

/// Binds `use(behavior, value)` with the parameter type that goes with an editor.
template <class Use> BoundMethod BindForEditor(ZPropertyGUI kind, Use use) {
    // The cases have to agree with what the editors deliver. Kinds without a case, Number and
    // Slider among them, are bound with a float.
    switch (kind) {
    case ZPropertyGUI::Bool: return detail::Bind<bool, bool>(use);
    case ZPropertyGUI::Color: return detail::Bind<bool, Color>(use);
    case ZPropertyGUI::Vector3: return detail::Bind<bool, Vec3>(use);
    case ZPropertyGUI::Text:
    case ZPropertyGUI::List: return detail::Bind<bool, std::string>(use);
    default: return detail::Bind<bool, float>(use);
    }
}

} // namespace

// Get can hand this out by reference for an unknown property, so it has to outlive the call.
const Value ZBehavior::NoValue;

// Can run again: the declarations are made the first time, while the object and the environment
// are looked up and the properties applied on each run. The name counts just the first time, and
// an empty one keeps the present name.
void ZBehavior::Init(Symbol name) {
    thisObject = GetNode().GetComponent<ZObject>();
    environmentManager = EnvironmentManager::Instance();
    if (!setup) {
        if (!name.Empty())
            behaviorName = name;
        // While this exists, AddMethod collects into it. ShareDeclarations takes it away again,
        // which ends the set-up phase.
        declared = std::make_unique<Declarations>();
        BehaviorSetup();
        ShareDeclarations();
        // Looked up after BehaviorSetup, so that a body which the set-up adds is found too.
        rigidbody = GetNode().GetComponent<RigidBody>();
    }
    PropertiesUpdated();
    setup = true;
}

void ZBehavior::OnDestroy() {
    if (behaviorRunning)
        OnBehaviorRemoved();
}

// Looks the object up on first use and keeps it. A failed search isn't remembered, so the next
// call tries again.
ZObject* ZBehavior::ThisObject() {
    if (!thisObject)
        thisObject = GetNode().GetComponent<ZObject>();
    return thisObject;
}

ZSceneObject* ZBehavior::ThisSceneObject() {
    if (!thisSceneObject)
        thisSceneObject = GetNode().GetComponent<ZSceneObject>();
    return thisSceneObject;
}

void ZBehavior::Identify(Symbol name) {
    behaviorClassName = declaration->className;
    behaviorName = name;
    version.assign(declaration->version.begin(), declaration->version.end());
    attributeMask = declaration->attributes;
    // The inspector looks for it under the name, and the event editor under the class name where an object may have
    // several.
    if (!declaration->icon.Empty()) {
        AddCategoryIcon(name, declaration->icon);
        AddCategoryIcon(declaration->className, declaration->icon);
    }
}

// The first icon for a category stays, and later ones are ignored.
void ZBehavior::AddCategoryIcon(Symbol category, Symbol iconPath) {
    if (GetCategoryIconTexturePath(category).empty())
        categoryIconTexturePath.emplace_back(category, iconPath);
}

std::string ZBehavior::GetCategoryIconTexturePath(Symbol category) const {
    // The file extension is cut off: "icons/a.png" becomes "Textures Imported/icons/a". A path
    // without a dot is kept whole, as rfind then yields npos.
    for (const auto& [name, path] : categoryIconTexturePath) {
        if (name == category)
            return "Textures Imported/" + path.Text().substr(0, path.View().rfind('.'));
    }
    return {};
}

// Completes a record before it enters a table. Its category is its own, or else the current one,
// or else the behaviour's name.
ZProperty ZBehavior::Own(Symbol name, ZProperty record) {
    record.propertyName = name;
    if (record.categoryName.Empty())
        record.categoryName = currentCategory.Empty() ? behaviorName : currentCategory;
    return record;
}

void ZBehavior::AddProperty(Symbol name, ZProperty property) {
    property.behavior = this;
    properties.Add(Own(name, std::move(property)));
}

// A method has two parts: the record that the editors show and the callable kept in the method
// table. Both go under the same name.
void ZBehavior::AddMethod(Symbol name, ZProperty descriptor, bool isCondition, BoundMethod method) {
    ZProperty record = Own(name, std::move(descriptor));
    if (declared)
        (isCondition ? declared->conditions : declared->actions).Add(std::move(record));
    else
        Unshared(isCondition ? conditions : actions).Add(std::move(record));
    DeclareMethod({name, std::move(method.call), isCondition, method.parameterType});
}

void ZBehavior::DeclareMethod(ActionInfo info) {
    if (declared) {
        declared->methods.Add(std::move(info));
        return;
    }
    // Declared after the set-up, as a sound does once it knows its name: from now on the behaviour has its own table.
    auto own = std::make_shared<MethodTable>(methods ? *methods : MethodTable());
    own->Add(std::move(info));
    methods = own.get();
    ownedMethods = std::move(own);
}

// The first object of a class leaves its tables for the others, and a later one with equal
// declarations drops its own and points to them.
void ZBehavior::ShareDeclarations() {
    // Keyed by the C++ class, as every set-up of one class runs the same code. A set-up may still declare differently,
    // going by the object or the device, and then keeps a table of its own.
    struct ClassTables {
        std::shared_ptr<const MethodTable> methods;
        std::shared_ptr<ZPropertyTable> conditions;
        std::shared_ptr<ZPropertyTable> actions;
    };
    static std::map<std::type_index, ClassTables> classes;
    ClassTables& shared = classes[typeid(*this)];

    const auto share = [](auto& mine, auto& declaredTable, auto& classTable, auto same) {
        // The order counts as well as the content. If the tables differ, the class table stays as
        // it is and this behaviour keeps its own.
        if (classTable && std::ranges::equal(*classTable, declaredTable, same)) {
            mine = classTable;
            return;
        }
        mine = std::make_shared<std::remove_cvref_t<decltype(declaredTable)>>(std::move(declaredTable));
        if (!classTable)
            classTable = mine;
    };
    // Callables can't be compared, so name, kind and parameter type stand for them. A handler must
    // therefore reach its object through the behaviour argument: one that captured this would act
    // on the first object of the class.
    const auto sameMethod = [](const ActionInfo& one, const ActionInfo& other) {
        return one.name == other.name && one.isCondition == other.isCondition &&
               one.parameterTypeAsString == other.parameterTypeAsString;
    };
    const auto sameDescription = [](const ZProperty& one, const ZProperty& other) {
        return one.SameDescription(other);
    };
    share(ownedMethods, declared->methods, shared.methods, sameMethod);
    methods = ownedMethods.get();
    share(conditions, declared->conditions, shared.conditions, sameDescription);
    share(actions, declared->actions, shared.actions, sameDescription);
    declared.reset();
}

// Call this before changing a table. The class map holds a reference too, so a shared table has a
// count of at least 2 and is copied, while a private one is changed in place.
ZPropertyTable& ZBehavior::Unshared(std::shared_ptr<ZPropertyTable>& table) {
    if (table.use_count() > 1)
        table = std::make_shared<ZPropertyTable>(*table);
    return *table;
}

const std::shared_ptr<ZPropertyTable>& ZBehavior::NoDescriptions() {
    // This static reference keeps the count above 1 for whoever holds the table, so Unshared
    // copies it before anything is added.
    static const auto None = std::make_shared<ZPropertyTable>();
    return None;
}

// Searches first, so that an unknown name doesn't cost the behaviour its shared table. It finds
// actions after the set-up, since until then they are still in declared.
ZProperty* ZBehavior::ChangeActionPropertyInfo(Symbol name) {
    return actions->Find(name) ? Unshared(actions).Find(name) : nullptr;
}

void ZBehavior::AddCondition(Symbol name, ZProperty descriptor, Equals equals) {
    // The editor kind is read before the descriptor is moved on. The property is converted to the
    // argument's type, so that both sides compare as the same type.
    BoundMethod method = BindForEditor(descriptor.propertyGUI, [equals](ZBehavior& behavior, const auto& argument) {
        return Parameter<std::remove_cvref_t<decltype(argument)>>::Read(behavior.Get(equals.property)) == argument;
    });
    AddMethod(name, std::move(descriptor), true, std::move(method));
}

void ZBehavior::AddAction(Symbol name, ZProperty descriptor, Sets sets) {
    BoundMethod method = BindForEditor(descriptor.propertyGUI, [sets](ZBehavior& behavior, const auto& argument) {
        behavior.SetProperty(sets.property, argument);
        return false;
    });
    AddMethod(name, std::move(descriptor), false, std::move(method));
}

// Ignores unknown names, unchanged values and numbers that aren't finite. A null value isn't
// tested for being unchanged.
void ZBehavior::SetProperty(Symbol name, Value value) {
    ZProperty* property = properties.Find(name);
    if (!property)
        return;
    // Setting a timer to the value that it started from restarts it.
    if (!value.IsNull() && property->value == value && !(name == "Value" && behaviorName == "Timer Label"))
        return;
    if (!value.IsFinite())
        return;

    // Worked out before PropertyUpdated runs, so that the property isn't read again after a
    // handler. A Bool with autoSaveOnChange records a step here, a Slider doesn't.
    const bool recordsUndo = property->autoSaveOnChange && !ChangesContinuously(property->propertyGUI);
    property->value = std::move(value);
    PropertyUpdated(name);
    if (!recordsUndo || (environmentManager && environmentManager->IsUndoHeld()))
        return;
    if (SavedStateManager* history = SavedStateManager::Instance())
        history->SaveState();
}

// Goes through SetProperty, so that handlers run for changed values and properties that this
// behaviour lacks are passed over.
void ZBehavior::SetPropertiesToOtherWithExceptions(const ZBehavior& other, std::span<const Symbol> exceptions) {
    for (std::size_t slot = 0; slot < other.properties.size(); ++slot) {
        const ZProperty& property = other.properties[slot];
        if (std::ranges::find(exceptions, property.propertyName) == exceptions.end())
            SetProperty(property.propertyName, property.value);
    }
}

void ZBehavior::PropertiesUpdated() {
    // Counts by index and asks for the size each time, so the loop can go on when a handler adds a
    // property.
    for (std::size_t slot = 0; slot < properties.size(); ++slot)
        PropertyUpdated(properties[slot].propertyName);
}

// An empty result means that there is no such method, as distinct from a condition that is false.
// The error is logged once per behaviour, so that an event running each frame doesn't flood the
// log.
std::optional<bool> ZBehavior::InvokeMethod(Symbol name, const Value& argument) {
    const ActionInfo* method = methods ? methods->Find(name) : nullptr;
    if (!method) {
        if (behaviorClassName != KnownClasses::Board && !std::exchange(reportedUnknownMethod, true))
            Log::Error("Only ZArduinoBehavior is allowed to used non optimized ZBehavior.InvokeMethod() code.");
        return std::nullopt;
    }
    return InvokeMethod(*method, argument);
}

const Value& ZBehavior::ReportUnknownProperty(Symbol name) const {
    if (!std::exchange(reportedUnknownProperty, true))
        Log::Error("ZBehavior.Get(): {} has no property \"{}\"", behaviorClassName.View(), name.View());
    return NoValue;
}

// The view points into the stored value, so use it before the property changes. A value that isn't
// text gives an empty view.
std::string_view ZBehavior::Chosen(Symbol property) const {
    const std::string* text = Get(property).As<std::string>();
    return text ? std::string_view(*text) : std::string_view();
}

std::vector<Symbol> ZBehavior::GetMethodParameters(Symbol name) const {
    const ActionInfo* method = methods ? methods->Find(name) : nullptr;
    if (!method || method->parameterTypeAsString.Empty())
        return {};
    return {method->parameterTypeAsString};
}

bool ZBehavior::DoesUseCategory(Symbol category) const {
    return CheckListForCategory(*actions, category) || CheckListForCategory(*conditions, category) ||
           CheckListForCategory(properties, category);
}

bool ZBehavior::CheckListForCategory(const ZPropertyTable& records, Symbol category) {
    return std::ranges::find(records, category, &ZProperty::categoryName) != records.end();
}

// Names have to differ among the behaviours of one object. Other objects may use the same ones.
bool ZBehavior::IsNameTaken(Symbol name) const {
    return std::ranges::any_of(GetNode().GetComponents<ZBehavior>(),
                               [&](const ZBehavior* other) { return other != this && other->BehaviorName() == name; });
}

Symbol ZBehavior::FreeName(std::string_view prefix, int first) const {
    for (int number = first;; ++number) {
        const Symbol name = fmt::format("{} {}", prefix, number);
        if (!IsNameTaken(name))
            return name;
    }
}

// Tries the bare prefix first and then counts from 2: "Timer", "Timer 2", "Timer 3".
Symbol ZBehavior::FreeNameFrom(std::string_view prefix) const {
    return IsNameTaken(prefix) ? FreeName(prefix, 2) : Symbol(prefix);
}

void ZBehavior::AdoptNameIfFree(Symbol name) {
    // The exchange has taken place by the time ChangeCategories starts, so the old name arrives as
    // onlyFrom. Records filed under other categories stay there.
    if (!IsNameTaken(name))
        ChangeCategories(name, std::exchange(behaviorName, name));
}

// An empty onlyFrom moves records from all categories.
void ZBehavior::ChangeCategories(Symbol category, Symbol onlyFrom) {
    const auto changes = [&](const ZProperty& record) {
        return (onlyFrom.Empty() || record.categoryName == onlyFrom) && record.categoryName != category;
    };
    const auto change = [&](ZPropertyTable& table) {
        for (ZProperty& record : table) {
            if (changes(record))
                record.ChangeCategoryName(category);
        }
    };
    change(properties);
    for (std::shared_ptr<ZPropertyTable>* table : {&conditions, &actions}) {
        // Tested before copying, so that a table without a matching record stays shared.
        if (std::ranges::any_of(**table, changes))
            change(Unshared(*table));
    }
}

// Does nothing when the state is unchanged. The new state is stored first, so the handlers called
// below already see it, and physics takes over the body after they have run.
void ZBehavior::SetRuntime(bool running) {
    if (std::exchange(behaviorRunning, running) == running)
        return;
    PropertiesUpdated();
    RuntimeToggledLogic();
    if (running && physicsEnabled && rigidbody)
        rigidbody->SetKinematic(false);
}

void ZBehavior::SaveState() {
    savedProperties = properties;
}

// Uses up the saved copy, so a second call without a new SaveState does nothing. The table is
// replaced directly and no handler runs; PropertiesUpdated applies the restored values.
void ZBehavior::RollbackState() {
    if (savedProperties)
        properties = *std::exchange(savedProperties, std::nullopt);
}

bool ZBehavior::DestroysLater() const {
    return environmentManager && (environmentManager->IsMaker() || environmentManager->Play().IsRunning());
}

} // namespace zavvo
