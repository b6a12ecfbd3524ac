/*
 * Each pick in the colour picker is written as it comes, and releasing the picker ends the gesture
 * as one undo step. The switch acts only when it is turned off: the base widget then hands the
 * untinted colour to the picker, while the particle variant sets a flag on the behaviour and shows
 * the stored colour afresh.
 */
#include "editor/inspector/widgets/PropertyColor.h"

#include "behaviours/particles/ZParticleParameterizableBehavior.h"
#include "editor/inspector/Edits.h"

namespace zavvo {

void PropertyColor::OnCreate() {
    colorPicker->onValueChanged.Subscribe(this, [this](Color color) { Write(color); });
    colorPicker->released.Subscribe(this, [this] { SaveState(); });
    tintToggle->onToggleClick.Subscribe(this, [this] { OnToggleClick(); });
}

void PropertyColor::Bind() {
    const Color color = Stored().ToColor(Untinted());
    colorPicker->Show(color);
    tintToggle->SetActive(!isEvent);
    // For an event the switch is inactive yet on, whatever the colour.
    tintToggle->Set(isEvent || color != Untinted(), false);
}

void PropertyColor::OnToggleClick() {
    if (tintToggle->IsOn())
        return;
    colorPicker->SetCurrentColor(Untinted());
    SaveState();
}

Color PropertyToggleParticlesColor::Untinted() const {
    const auto* effect = Cast<ZParticleParameterizableBehavior>(behavior);
    return effect ? effect->GetStartingColor() : Color::White();
}

void PropertyToggleParticlesColor::OnToggleClick() {
    if (auto* effect = Cast<ZParticleParameterizableBehavior>(behavior))
        Edits::AsOneUndoStep([&] { effect->SetEndingColorSameAsStartingColor(true); });
    colorPicker->Show(Stored().ToColor(Untinted()));
}

} // namespace zavvo
