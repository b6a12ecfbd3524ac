/*
 * Holds the card in question from Ask until Confirm or Close, and hands it back on a yes.
 */
#include "editor/events/ZDeleteDialog.h"

#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {

void ZDeleteDialog::Ask(ZEventSentenceUI& card) {
    CurrSentence = &card;
    name = card.Name();
    emit changed();
    QVL_WindowManager::I().OpenWindow(Window);
}

void ZDeleteDialog::Confirm() {
    // Close forgets the card, so it is taken out first.
    ZEventSentenceUI* card = CurrSentence;
    Close(false);
    if (card)
        card->ConfirmRemove();
}

void ZDeleteDialog::Close(bool force) {
    CurrSentence.clear();
    QVL_WindowManager::I().CloseWindow(Window, {.force = force});
}

} // namespace zavvo
