#include "behaviours/motion/joints/LinkBehavior.h"

#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/scene/ZBaseEnviromentManager.h"

#include <fmt/format.h>

namespace zavvo {

void LinkBehavior::IdentifyLink(Symbol className, Symbol name, Symbol iconPath) {
    Identify(className, name, {2, 0, 0}, AdditionalFunctionality | MultipleAllowed);
    AddCategoryIcon(className, iconPath);
}

bool LinkBehavior::IsNameTaken(Symbol name) const {
    return std::ranges::count(GetNode().GetComponents<ZBehavior>(), name, &ZBehavior::BehaviorName) > 0;
}

Symbol LinkBehavior::FreeName(std::string_view prefix, int first) const {
    const std::vector<ZBehavior*> behaviors = GetNode().GetComponents<ZBehavior>();
    for (int number = first;; ++number) {
        const Symbol name = fmt::format("{} {}", prefix, number);
        if (std::ranges::count(behaviors, name, &ZBehavior::BehaviorName) == 0)
            return name;
    }
}

void LinkBehavior::AdoptName(Symbol name) {
    if (!IsNameTaken(name))
        ChangeCategories(name, std::exchange(behaviorName, name));
}

ZProperty LinkBehavior::TargetChoice() {
    return OtherObjectChoice("lbl_dsp_join").Option("removeParent", true);
}

ZSceneObject* LinkBehavior::FindTarget() {
    ZObject* named = environmentManager ? environmentManager->GetObject(Get("Join To").ToText()) : nullptr;
    return named == ThisObject() ? nullptr : dynamic_cast<ZSceneObject*>(named);
}

void LinkBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    Clean();
    auto* base = GetNode().GetComponent<ZBaseBehavior>();
    if (base && environmentManager) {
        const ScopedFlag oneStep = environmentManager->HoldUndo();
        base->SetProperty("AllowNewDuplication", true);
    }
}

} // namespace zavvo
