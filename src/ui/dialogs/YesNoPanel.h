#pragma once

#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// The shared question. Fill the static fields, which are localization keys, and open the window "YesNoPanel"; or call
/// `Ask`, which does both. An answer's action runs when the dialog has played out. A screen may add the same dialog
/// under a name of its own, and ask in it.
class YesNoPanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(QString titleKey MEMBER titleKey NOTIFY changed)
    Q_PROPERTY(QString messageKey MEMBER messageKey NOTIFY changed)
    Q_PROPERTY(QString yesKey MEMBER yesKey NOTIFY changed)
    Q_PROPERTY(QString noKey MEMBER noKey NOTIFY changed)

public:
    enum class Buttons { Normal, Delete, Save };

    static inline std::string title;
    static inline std::string message;
    static inline std::function<void()> OnNoClick;
    static inline std::function<void()> OnYesClick;

    static constexpr const char* Window = "YesNoPanel";

    static void Ask(std::string titleKey, std::string messageKey, std::function<void()> onYes,
                    std::function<void()> onNo = {}, Buttons buttons = Buttons::Normal,
                    std::string_view window = Window);

    /// Every opening returns to the normal buttons.
    void NormalButton() { SetButtons("btn_yes", "btn_no"); }
    void DeleteButton() { SetButtons("btn_delete", "btn_cancel"); }
    void SaveButton() { SetButtons("btn_save", "btn_cancel"); }

    Q_INVOKABLE void OnButtonYesClick() { Answer(OnYesClick); }
    Q_INVOKABLE void OnButtonNoClick() { Answer(OnNoClick); }

signals:
    void changed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetButtons(const QString& yes, const QString& no);
    void Answer(const std::function<void()>& action);

    QString titleKey, messageKey, yesKey, noKey;
};

} // namespace zavvo
