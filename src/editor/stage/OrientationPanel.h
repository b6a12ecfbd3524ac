#pragma once

#include "editor/stage/EditorController.h"
#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// Asks whether a new game lies wide or stands tall.
class OrientationPanel final : public DialogWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void Choose(bool portrait) {
        if (!IsLeaving())
            EditorController::I().ToggleOrientation(portrait);
        ClosePanels();
    }
};

} // namespace zavvo
