#pragma once

#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// Asks whether to save before the open project is left. After a save that fails, the question stands.
class SavePrompt : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(bool saving MEMBER saving NOTIFY changed)

public:
    Q_INVOKABLE void OnButtonSaveClick();
    Q_INVOKABLE void OnButtonNoSaveClick();

signals:
    void changed();

protected:
    virtual void GoOn() = 0;

private:
    void OnDisable() override { SetSaving(false); }
    void SetSaving(bool value);

    bool saving = false;
};

} // namespace zavvo
