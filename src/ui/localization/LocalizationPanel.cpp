/*
 * Offers a toggle for each language and keeps the choice to itself until it is saved. A toggle
 * that goes on writes its code to `currLang`; saving passes that to `Localization` and loads the
 * active scene again.
 */
#include "ui/localization/LocalizationPanel.h"

#include "engine/scene/Scenes.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {
namespace {

/// Each in its own words, so that it can be found from any other.
constexpr std::pair<const char*, const char*> Languages[] = {
    {"en", "English"}, {"ru", "Русский"}, {"sp", "Español"}, {"pr", "Português"}, {"fr", "Français"}};

} // namespace

LocalizationPanel::LocalizationPanel() {
    for (const auto& language : Languages) {
        auto* toggle = new ToggleState(this);
        toggle->setObjectName(language.first);
        toggle->SetText(language.second);
        toggle->SetGroup(&group);
        toggle->onValueChanged.Subscribe([this, language](bool isOn) {
            // A toggle that goes off must not touch the choice, or it could overwrite the one just
            // made.
            if (isOn)
                SetLanguage(language.first);
        });
        toggles->Append(*toggle);
    }
}

void LocalizationPanel::OnEnable() {
    // Each opening starts from the language in use, so a choice that was not saved is forgotten.
    currLang = Localization::I().CurrentLanguage();
    group.SetAllTogglesOff();
    // The constructor named each toggle by its code, which is how it is found here. An unknown
    // code leaves all of them off.
    if (auto* toggle = findChild<ToggleState*>(QString::fromStdString(currLang)))
        SelectToggle(*toggle);
    DialogWindow::OnEnable();
}

void LocalizationPanel::SelectToggle(ToggleState& toggle) {
    toggle.Set(true);
}

Task LocalizationPanel::Reload() {
    Localization::I().LoadLocalization(currLang);
    // The table is empty until the physics step, so a scene loaded sooner would be built without
    // its words.
    co_await Wait::PhysicsStep();
    scenes.Load(scenes.ActiveIndex());
}

} // namespace zavvo
