#pragma once

#include "ui/stack/ObjectList.h"
#include "ui/widgets/NB_ToggleGroup.h"
#include "ui/windows/QVL_Panel.h"

namespace zavvo {

/// The window "LocalizationPanel", which picks the language.
class LocalizationPanel final : public QVL_Panel {
    Q_OBJECT
    /// An `NB_Toggle` for each language, named by its code.
    Q_PROPERTY(zavvo::ObjectList* toggles MEMBER toggles CONSTANT)

public:
    LocalizationPanel();

    void SetLanguage(std::string lang) { currLang = std::move(lang); }
    void SelectToggle(NB_Toggle& toggle);
    /// Loads the chosen language, and then the scene again.
    Q_INVOKABLE void SaveLanguage() { StartTask(Reload()); }

private:
    void OnEnable() override;
    Task Reload();

    std::string currLang;
    NB_ToggleGroup group;
    ObjectList* toggles = new ObjectList(this);
};

} // namespace zavvo
