#pragma once

#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// What a message says besides its title and text, all localization keys but the argument.
struct MessageOptions {
    /// Shown small under the message.
    std::string hint;
    /// Put in place of "{0}" in the message.
    std::string argument;
    /// The button's word.
    std::string commit = "btn_ok";
    bool modal = true;
    std::function<void()> onOk;
};

/// The shared message with one button. `Show` opens it in its window; `Prepare` fills it for the page "MessagePanel",
/// which shows it when it opens. Everything a message says is given to the call that shows it, and what a message
/// says ends with it: the next shows only what its own call gives.
class MessagePanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(QString titleKey MEMBER titleKey NOTIFY changed)
    Q_PROPERTY(QString messageKey MEMBER messageKey NOTIFY changed)
    Q_PROPERTY(QString hintKey MEMBER hintKey NOTIFY changed)
    Q_PROPERTY(QString commitKey MEMBER commitKey NOTIFY changed)
    Q_PROPERTY(QString argumentText MEMBER argumentText NOTIFY changed)

public:
    /// The title and message keys of the message that shows, or is about to.
    static inline std::string title;
    static inline std::string message;

    static void Show(std::string titleKey, std::string messageKey, MessageOptions options = {});
    static void Prepare(std::string titleKey, std::string messageKey, MessageOptions options = {});

    Q_INVOKABLE void OnButtonOKClick();

signals:
    void changed();

private:
    void OnEnable() override;
    void OnDisable() override;

    QString titleKey, messageKey, hintKey, commitKey, argumentText;
};

} // namespace zavvo
