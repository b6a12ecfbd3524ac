#pragma once

#include "runtime/globals/GlobalParamType.h"
#include "runtime/infra/Singletons.h"

#include <nlohmann/json_fwd.hpp>

namespace zavvo {

class GlobalBehavior;
class ZGlobalLastTouchPositionBehavior;
class ZGlobalSystemBehavior;
class VariableBehavior;
class ZObject;

/// Keeps the scene's global variables, as behaviours of one hidden object that it adds to the scene manager's list.
class ZGlobalParametersManager final : public LocalSingletonBehaviour<ZGlobalParametersManager> {
public:
    ZObject* GlobalObject() const { return globalObject; }

    /// In order of creation.
    std::vector<VariableBehavior*> GlobalUserParameters() const;
    std::vector<ZGlobalSystemBehavior*> GlobalSystemParameters() const;
    std::vector<VariableBehavior*> GetGlobalUserBehaviors(Symbol className) const;
    std::vector<ZGlobalSystemBehavior*> GetGlobalSystemBehaviors(Symbol className) const;
    ZGlobalLastTouchPositionBehavior* GlobalLastTouchPositionParameter() const {
        return globalLastTouchPositionParameter;
    }
    /// Of the variables that have "IsRandom" on.
    std::vector<std::string> GetRandomGlobalBehaviorNames() const;

    /// Null for `Undefined` and, unless forced, for a name that is taken.
    GlobalBehavior* AddUserParam(const std::string& name, GlobalParamType type, bool force = false);
    /// Replaces the variable with a new one of that name. Sentences lose their references to it.
    GlobalBehavior* ChangeParamType(const std::string& name, GlobalParamType type);
    /// `needSave` records an undo step.
    void RemoveParam(const std::string& name, bool needSave);
    /// Replaces all variables with those of a document's "Global Parameters", skipping what is not a variable or has
    /// a version that cannot be read.
    void InitParams(const nlohmann::ordered_json& saved);

    /// Once every object has entered play mode.
    void RandomGenerateAtStart();

private:
    void DoAwake() override;

    GlobalBehavior* AddVariable(Symbol className, const std::string& name);
    void AddUserParams(const nlohmann::ordered_json& saved);
    void AddSystemParam();

    Handle<ZObject> globalObject;
    Handle<ZGlobalLastTouchPositionBehavior> globalLastTouchPositionParameter;
};

} // namespace zavvo
