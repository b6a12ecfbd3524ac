/*
 * Sorts behaviours into the generated panels, mostly by kind, and sends each add button to its
 * library call. The base class puts the question to each panel separately, so one behaviour can be
 * listed in two.
 */
#include "editor/inspector/panels/PropertyManagers.h"

#include "behaviours/motion/controls/ZSliderBehavior.h"
#include "editor/inspector/panels/BehaviorTitle.h"
#include "editor/inspector/widgets/PropertyItem.h"
#include "editor/ports/LibraryPort.h"

namespace zavvo {

bool BehaviorPropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    // A slider's settings are listed with the behaviours as well.
    return behavior.Kind() == BehaviorKind::Own || Cast<ZSliderBehavior>(&behavior);
}

void BehaviorPropertyManager::AddBehavior() {
    LibraryPort::Get().OnAddBehaviorClick();
}

bool EffectPropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    return behavior.Kind() == BehaviorKind::Effect;
}

void EffectPropertyManager::AddBehavior() {
    LibraryPort::Get().OnAddEffectClick();
}

bool SoundPropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    return behavior.Kind() == BehaviorKind::Sound;
}

void SoundPropertyManager::AddBehavior() {
    LibraryPort::Get().OnAddSoundClick();
}

// The base class fills this title through the same Init, so only the type created here differs.
BehaviorTitle* SoundPropertyManager::AddTitle(Node& parent) const {
    return &AddWidget<BehaviorTitleSounds>(parent);
}

bool InterfaceAppearancePropertyManager::CorrectBehavior(ZBehavior& behavior) const {
    return behavior.Kind() == BehaviorKind::Interface;
}

} // namespace zavvo
