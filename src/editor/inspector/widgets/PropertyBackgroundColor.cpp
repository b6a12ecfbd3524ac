/*
 * Connects a colour picker to the background colour stored in the scene's system behaviour.
 * Changes are written while the user drags, and the undo step is recorded on release, so a drag is
 * one step.
 */
#include "editor/inspector/widgets/PropertyBackgroundColor.h"

#include "editor/inspector/Edits.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

// Null while there is no scene, in which case Refresh and UpdateCallback do nothing.
ZSystemBehavior* System() {
    const BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance();
    return scene ? scene->systemBehavior.Get() : nullptr;
}

} // namespace

void PropertyBackgroundColor::OnCreate() {
    colorPicker->onValueChanged.Subscribe(this, [this](Color color) { UpdateCallback(color); });
    colorPicker->released.Subscribe(this, Edits::RecordUndoStep);
}

void PropertyBackgroundColor::Refresh() {
    if (const ZSystemBehavior* system = System())
        colorPicker->Show(system->Get("backgroundColor").ToColor());
}

void PropertyBackgroundColor::UpdateCallback(Color color) {
    if (ZSystemBehavior* system = System())
        system->SetProperty("backgroundColor", color);
}

void PropertyBackgroundColor::Reset() {
    Edits::AsOneUndoStep([&] {
        UpdateCallback(Color::White());
        System()->SetProperty("BackgroundImageUUID", "");
    });
    Refresh();
}

} // namespace zavvo
