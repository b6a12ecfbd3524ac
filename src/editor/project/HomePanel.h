#pragma once

#include "editor/project/SavePrompt.h"
#include "editor/project/SettingsManagerUI.h"

namespace zavvo {

/// The window "HomePanel", on the way from the editor to the feed.
class HomePanel final : public SavePrompt {
    Q_OBJECT

private:
    void GoOn() override { SettingsManagerUI::I().ReturnToDSC(); }
};

} // namespace zavvo
