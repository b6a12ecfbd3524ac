/*
 * Declares the dialog that stands between a card's delete button and the removal, which the card
 * itself carries out.
 */
#pragma once

#include "editor/events/ZEventSentenceUI.h"
#include "runtime/infra/Singletons.h"

#include <QPointer>

namespace zavvo {

/// Asks before a sentence is deleted.
class ZDeleteDialog final : public QObject, public LocalSingletonBehaviour<ZDeleteDialog> {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)

public:
    static constexpr const char* Window = "DeleteDialogPanel";

    void Ask(ZEventSentenceUI& card);
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel() { Close(false); }
    void Close(bool force);

signals:
    void changed();

private:
    // Becomes null by itself if the card is deleted while the dialog is open.
    QPointer<ZEventSentenceUI> CurrSentence;
    QString name;
};

} // namespace zavvo
