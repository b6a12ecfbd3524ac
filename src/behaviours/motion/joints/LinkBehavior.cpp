#include "behaviours/motion/joints/LinkBehavior.h"

#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/scene/EnvironmentManager.h"

#include <fmt/format.h>

namespace zavvo {

void LinkBehavior::IdentifyLink(Symbol name) {
    Identify(name);
}

void LinkBehavior::AdoptName(Symbol name) {
    AdoptNameIfFree(name);
}

ZProperty LinkBehavior::TargetChoice() {
    return OtherObjectChoice("lbl_dsp_join").Hint(&EditorHints::removeParent, true);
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
