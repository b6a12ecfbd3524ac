#include "editor/inspector/panels/PropertyManagers.h"

#include "behaviours/particles/ZParticleBaseBehavior.h"
#include "editor/inspector/panels/BehaviorTitle.h"
#include "editor/inspector/widgets/PropertyItem.h"
#include "editor/ports/LibraryPort.h"

namespace zavvo {
namespace {

constexpr Symbol InterfaceClasses[] = {"ZScoreBarBehavior", "ZScoreLabelBehavior", "ZButtonBehavior",
                                       "ZLabelBehavior",    "ZTextInputBehavior",  "ZTimerLabelBehavior"};
constexpr Symbol ShownElsewhere[] = {"ZBaseBehavior", "ZSpriteBehavior", "ZPhysicsBehavior", "ZGroupBehavior",
                                     "ZSoundBehavior"};

bool IsOneOf(const ZBehavior& behavior, std::span<const Symbol> classNames) {
    return std::ranges::count(classNames, behavior.BehaviorClassName()) > 0;
}

bool IsEffect(ZBehavior& behavior) {
    return Cast<ZParticleBaseBehavior>(&behavior) || behavior.BehaviorClassName() == "ZTrailEffectBehavior";
}

} // namespace

bool BehaviorPropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    return !IsOneOf(behavior, ShownElsewhere) && !IsOneOf(behavior, InterfaceClasses) && !IsEffect(behavior);
}

void BehaviorPropertyManager::AddBehavior() {
    LibraryPort::Get().OnAddBehavior_Click();
}

bool EffectPropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    return IsEffect(behavior);
}

void EffectPropertyManager::AddBehavior() {
    LibraryPort::Get().OnAddEffect_Click();
}

bool SoundPropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    return behavior.BehaviorClassName() == "ZSoundBehavior";
}

void SoundPropertyManager::AddBehavior() {
    LibraryPort::Get().OnAddSound_Click();
}

BehaviorTitle* SoundPropertyManager::AddTitle(Node& parent) const {
    return &AddWidget<BehaviorTitleSounds>(parent);
}

bool InterfaceAppearancePropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    return IsOneOf(behavior, InterfaceClasses) || behavior.BehaviorClassName() == "ZSliderBehavior";
}

} // namespace zavvo
