/*
 * Declares the window that holds one pending deletion: the card and the name shown in the
 * question, both set by Ask.
 */
#pragma once

#include "editor/events/EventSentenceUI.h"
#include "runtime/infra/Singletons.h"

#include <QPointer>

namespace zavvo {

class WindowManager;

/// Asks before a sentence is deleted.
class DeleteDialog final : public QObject, public LocalSingletonBehaviour<DeleteDialog> {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Service<WindowManager> windows;

public:
    static constexpr const char* Window = "DeleteDialogPanel";

    void Ask(EventSentenceUI& card);
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel() { Close(false); }
    void Close(bool force);

signals:
    void changed();

private:
    // Turns null by itself if the card is deleted while the question is open.
    QPointer<EventSentenceUI> CurrSentence;
    QString name;
};

} // namespace zavvo
