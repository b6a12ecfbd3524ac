#pragma once

#include "editor/stage/ZEditorManager.h"
#include "ui/windows/QVL_Panel.h"

namespace zavvo {

/// Asks whether a new game lies wide or stands tall.
class OrientationPanel final : public QVL_Panel {
    Q_OBJECT

public:
    Q_INVOKABLE void Choose(bool portrait) {
        if (!IsLeaving())
            ZEditorManager::GetInstance()->ToggleOrientation(portrait);
        ClosePanels();
    }
};

} // namespace zavvo
