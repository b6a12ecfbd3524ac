#pragma once

#include "engine/scene/Scenes.h"
#include "ui/stack/ObjectList.h"
#include "ui/widgets/ToggleGroupState.h"
#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// The window "LocalizationPanel", which picks the language.
class LocalizationPanel final : public DialogWindow {
    Q_OBJECT
    /// An `ToggleState` for each language, named by its code.
    Q_PROPERTY(zavvo::ObjectList* toggles MEMBER toggles CONSTANT)

    Scenes& scenes = Scenes::I();

public:
    LocalizationPanel();

    void SetLanguage(std::string lang) { currLang = std::move(lang); }
    void SelectToggle(ToggleState& toggle);
    /// Loads the chosen language, and then the scene again.
    Q_INVOKABLE void SaveLanguage() { StartTask(Reload()); }

private:
    void OnEnable() override;
    Task Reload();

    std::string currLang;
    ToggleGroupState group;
    ObjectList* toggles = new ObjectList(this);
};

} // namespace zavvo
