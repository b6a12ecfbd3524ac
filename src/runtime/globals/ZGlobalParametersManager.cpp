/*
 * Owns the hidden object whose behaviours are the scene's variables, and creates, removes, finds
 * and reloads them there. There is no separate list: each query asks the object's node for
 * components of the wanted class. Adding by type or from a document ends in `AddVariable`, which
 * also sets the category. The built-in touch variable is created on awakening and again after each
 * load, because a load removes it with the rest.
 */
#include "runtime/globals/ZGlobalParametersManager.h"

#include "platform/Log.h"
#include "runtime/behaviour/ZObject.h"
#include "runtime/document/Document.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/globals/RandomVariableBehavior.h"
#include "runtime/globals/ZGlobalLastTouchPositionBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

// Does nothing where no undo history exists.
void RecordUndoStep() {
    if (SavedStateManager* history = SavedStateManager::Instance())
        history->SaveState();
}

// Selects by C++ type, so asking for a base class also finds its subclasses. Without an object the
// result is empty.
template <class Variable> std::vector<Variable*> VariablesOn(const ZObject* object) {
    return object ? object->GetNode().GetComponents<Variable>() : std::vector<Variable*>();
}

// Takes the list by value and filters that copy, keeping the order.
template <class Variable> std::vector<Variable*> OfClass(std::vector<Variable*> variables, Symbol className) {
    std::erase_if(variables, [&](const Variable* variable) { return variable->BehaviorClassName() != className; });
    return variables;
}

// Turns a `DocumentError` into an empty result, so that one unreadable version costs its own entry
// and not the whole load.
std::optional<ZBehavior::VersionNumbers> VersionOf(const Json& entry) {
    try {
        return ParseVersion(JsonText(entry, "Version"));
    } catch (const DocumentError&) {
        return std::nullopt;
    }
}

} // namespace

// The object must exist before `AddSystemParam`, which adds a behaviour to it. Without a scene
// manager it is still created, but not listed.
void ZGlobalParametersManager::DoAwake() {
    // Saved games spell it this way.
    globalObject = &Node::Create("Varialbe", &GetNode()).AddComponent<ZObject>();
    if (BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance())
        scene->AddToObjectList(*globalObject);
    AddSystemParam();
}

std::vector<VariableBehavior*> ZGlobalParametersManager::GlobalUserParameters() const {
    return VariablesOn<VariableBehavior>(globalObject);
}

std::vector<ZGlobalSystemBehavior*> ZGlobalParametersManager::GlobalSystemParameters() const {
    return VariablesOn<ZGlobalSystemBehavior>(globalObject);
}

std::vector<VariableBehavior*> ZGlobalParametersManager::GetGlobalUserBehaviors(Symbol className) const {
    return OfClass(GlobalUserParameters(), className);
}

std::vector<ZGlobalSystemBehavior*> ZGlobalParametersManager::GetGlobalSystemBehaviors(Symbol className) const {
    return OfClass(GlobalSystemParameters(), className);
}

std::vector<std::string> ZGlobalParametersManager::GetRandomGlobalBehaviorNames() const {
    std::vector<std::string> names;
    for (const RandomVariableBehavior* variable : VariablesOn<RandomVariableBehavior>(globalObject)) {
        if (variable->IsRandom())
            names.push_back(variable->BehaviorName().Text());
    }
    return names;
}

// Null when no behaviour came back or it is not a `GlobalBehavior`. The category is set last, as
// it needs the finished entries and the name that the behaviour ended up with.
GlobalBehavior* ZGlobalParametersManager::AddVariable(Symbol className, const std::string& name) {
    auto* variable = dynamic_cast<GlobalBehavior*>(globalObject->AddBehavior(className, name));
    if (variable)
        variable->FixCategory(variable->BehaviorName());
    return variable;
}

void ZGlobalParametersManager::AddSystemParam() {
    // The static cast holds because the class name passed in is that class's own.
    globalLastTouchPositionParameter = static_cast<ZGlobalLastTouchPositionBehavior*>(
        AddVariable(ZGlobalLastTouchPositionBehavior::Declaration.className, {}));
}

GlobalBehavior* ZGlobalParametersManager::AddUserParam(const std::string& name, GlobalParamType type, bool force) {
    // `force` lifts only the check for a taken name; `Undefined` is refused regardless, before an
    // undo step is recorded.
    if (type == GlobalParamType::Undefined || (!force && globalObject->GetBehaviorByName(name)))
        return nullptr;
    GlobalBehavior* variable = AddVariable(KindOf(type).className, name);
    RecordUndoStep();
    return variable;
}

GlobalBehavior* ZGlobalParametersManager::ChangeParamType(const std::string& name, GlobalParamType type) {
    // Removes without an undo step, so that the change of type is recorded once, by
    // `AddUserParam`, and undo does not stop halfway with the variable gone.
    RemoveParam(name, false);
    return AddUserParam(name, type, true);
}

void ZGlobalParametersManager::RemoveParam(const std::string& name, bool needSave) {
    globalObject->RemoveBehavior(name);
    if (needSave)
        RecordUndoStep();
}

void ZGlobalParametersManager::InitParams(const Json& saved) {
    // Loops over a separate vector of pointers, so removing behaviours does not disturb the
    // iteration. Asking for `GlobalBehavior` takes in the built-in variable too.
    for (const GlobalBehavior* variable : VariablesOn<GlobalBehavior>(globalObject))
        globalObject->RemoveBehavior(variable->BehaviorName());

    // Whatever the document holds, the built-in variable is there, or the System object's touch conditions are dead.
    try {
        AddUserParams(saved);
    } catch (...) {
        // Restores the built-in variable and renews its handle before the error goes on to the
        // caller. User variables added before the failure stay.
        AddSystemParam();
        throw;
    }
    AddSystemParam();
}

void ZGlobalParametersManager::AddUserParams(const Json& saved) {
    for (const Json& entry : saved) {
        const std::string className = JsonText(entry, "Behavior Class Name");
        const std::string name = JsonText(entry, "Behavior Name");
        // Only classes in `ParameterTypes` are accepted. An entry that names the built-in
        // variable's class is therefore skipped and cannot create a second one.
        const bool isUserKind = std::ranges::any_of(
            ParameterTypes, [&](const GlobalParamKind& kind) { return kind.className.View() == className; });
        const std::optional<ZBehavior::VersionNumbers> version = VersionOf(entry);
        // The version is tested before the variable is created, so a skipped entry leaves no
        // half-filled variable behind.
        if (!version)
            Log::Warning("Skipped the variable \"{}\", whose version cannot be read.", name);
        else if (GlobalBehavior* variable = isUserKind ? AddVariable(className, name) : nullptr)
            SetPropertiesToJSON(*variable, JsonArray(entry, "Behavior Properties"), *version);
        else
            Log::Warning("Skipped the variable \"{}\": \"{}\" is not a kind of variable.", name, className);
    }
}

void ZGlobalParametersManager::RandomGenerateAtStart() {
    for (RandomVariableBehavior* variable : VariablesOn<RandomVariableBehavior>(globalObject)) {
        // Both switches are needed: "RandomGenerationAtStart" is on by default, so without the
        // test of "IsRandom" ordinary variables would lose their starting values.
        if (variable->IsRandom() && variable->IsRandomGenerationAtStart())
            variable->RandomGenerate();
    }
}

} // namespace zavvo
