/*
 * Keeps the card that a deletion question is about, and hands the user's yes back to that card.
 */
#include "editor/events/DeleteDialog.h"

#include "ui/windows/WindowManager.h"

namespace zavvo {

void DeleteDialog::Ask(EventSentenceUI& card) {
    CurrSentence = &card;
    name = card.Name();
    emit changed();
    windows->OpenWindow(Window);
}

void DeleteDialog::Confirm() {
    // Close clears CurrSentence, so the card is taken out first.
    EventSentenceUI* card = CurrSentence;
    Close(false);
    if (card)
        card->ConfirmRemove();
}

void DeleteDialog::Close(bool force) {
    CurrSentence.clear();
    windows->CloseWindow(Window, {.force = force});
}

} // namespace zavvo
