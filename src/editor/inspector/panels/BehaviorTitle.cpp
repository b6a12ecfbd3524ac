/*
 * Presents a behaviour's name, icon and remove button, and for sounds a play button too. Init
 * supplies the behaviour and the delete action, and OnFrame polls for changes and emits a signal
 * only when something differs. The behaviour may go away while the row remains, so the methods
 * check it before use.
 */
#include "editor/inspector/panels/BehaviorTitle.h"

#include "behaviours/display/ZGifBehavior.h"
#include "behaviours/display/ZSoundBehavior.h"
#include "engine/audio/AudioSource.h"
#include "ui/localization/Localization.h"

namespace zavvo {

void BehaviorTitle::Init(ZBehavior& shown, std::function<void(Symbol)> onDelete) {
    behavior = &shown;
    name = shown.BehaviorName();
    deleteAction = std::move(onDelete);
    emit changed();
}

void BehaviorTitle::OnFrame() {
    // The exchange stores the current name and returns the previous one, so a rename is signalled
    // once and not on each frame.
    if (behavior && std::exchange(name, behavior->BehaviorName()) != behavior->BehaviorName())
        emit changed();
}

QString BehaviorTitle::Title() const {
    return Localized(name.View());
}

QString BehaviorTitle::IconPath() const {
    if (!behavior)
        return {};
    // The order is the priority: the behaviour's own name, then its class, then the categories of
    // its actions. The first with a path wins.
    std::vector<Symbol> categories{name, behavior->BehaviorClassName()};
    for (const ZProperty& action : behavior->Actions())
        categories.push_back(action.CategoryName());
    for (const Symbol category : categories) {
        if (const std::string path = behavior->GetCategoryIconTexturePath(category); !path.empty())
            return QString::fromStdString(path);
    }
    return {};
}

bool BehaviorTitle::IsRemovable() const {
    return behavior && behavior->BehaviorClassName() != ZGifBehavior::Declaration.className;
}

void BehaviorTitle::DeleteBehavior() {
    // Taken out before the call, so a second click finds nothing to run.
    if (const auto action = std::exchange(deleteAction, nullptr); action && behavior)
        Guarded("Removing a behaviour", [&] { action(behavior->BehaviorName()); });
}

ZSoundBehavior* BehaviorTitleSounds::Sound() const {
    return Cast<ZSoundBehavior>(behavior);
}

void BehaviorTitleSounds::TogglePlay() {
    if (ZSoundBehavior* sound = Sound())
        Guarded("Playing a sound", [&] { sound->ToggleSound(); });
}

void BehaviorTitleSounds::OnFrame() {
    BehaviorTitle::OnFrame();
    // A missing sound or source counts as silence, which also resets playing.
    const AudioSource* source = Sound() ? Sound()->CurrentAudioData().Source.Get() : nullptr;
    const bool sounding = source && source->IsPlaying();
    if (std::exchange(playing, sounding) != sounding)
        emit playingChanged();
}

void BehaviorTitleSounds::OnDisable() {
    if (ZSoundBehavior* sound = Sound())
        sound->StopSound();
}

} // namespace zavvo
