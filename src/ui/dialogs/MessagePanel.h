#pragma once

#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// The shared message with one button. Fill the static fields, which are localization keys, and open the window
/// "MessagePanel"; or call `Show`, which does both. The fields return to their defaults when the dialog has closed.
class MessagePanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(QString titleKey MEMBER titleKey NOTIFY changed)
    Q_PROPERTY(QString messageKey MEMBER messageKey NOTIFY changed)
    Q_PROPERTY(QString hintKey MEMBER hintKey NOTIFY changed)
    Q_PROPERTY(QString commitKey MEMBER commitKey NOTIFY changed)
    Q_PROPERTY(QString argumentText MEMBER argumentText NOTIFY changed)

public:
    static inline std::string title;
    static inline std::string message;
    static inline std::string hint;
    static inline std::string commit = "btn_ok";
    /// Put in place of "{0}" in the message.
    static inline std::string argument;
    static inline std::function<void()> OnOKClick;

    static void Show(std::string titleKey, std::string messageKey, bool modal = true, std::function<void()> onOk = {});

    Q_INVOKABLE void OnButtonOKClick();

signals:
    void changed();

private:
    void OnEnable() override;
    void OnDisable() override;

    QString titleKey, messageKey, hintKey, commitKey, argumentText;
};

} // namespace zavvo
