/*
 * Turns a tap on a picker tile into a call on the event editor, which changes the current chip.
 */
#include "editor/events/DialogBoxItemUI.h"

#include "editor/events/EventEditorPanel.h"
#include "engine/scene/Guarded.h"
#include "platform/QtText.h"
#include "ui/theme/IconTable.h"

namespace zavvo {

QString DialogBoxItemUI::Icon() const {
    const QString path = ToQt(offer.picture.icon);
    return IconTable::Has(path) ? path : ToQt(ChipIcons::Missing);
}

void DialogBoxItemUI::Select() {
    Guarded("Choosing for a chip", [&] {
        // A raw-value offer swaps the list for a widget and leaves the chip as it is.
        if (offer.rawValue)
            EventEditorPanel::I().AddParameterItem();
        else
            EventEditorPanel::I().UpdateBlock(offer.value, offer.phantom);
    });
}

} // namespace zavvo
