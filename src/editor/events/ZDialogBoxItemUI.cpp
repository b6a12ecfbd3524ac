/*
 * Turns a click on an offer into a step of the manager: the value widget, a second list or a
 * finished choice.
 */
#include "editor/events/ZDialogBoxItemUI.h"

#include "editor/events/ZEventManagerUI.h"
#include "engine/scene/Guarded.h"
#include "platform/QtText.h"
#include "ui/theme/IconTable.h"

namespace zavvo {

QString ZDialogBoxItemUI::Icon() const {
    // An icon that the table lacks is replaced by the Missing one.
    const QString path = ToQt(offer.picture.icon);
    return IconTable::Has(path) ? path : ToQt(ChipIcons::Missing);
}

void ZDialogBoxItemUI::Select() {
    Guarded("Choosing for a chip", [&] {
        if (offer.rawValue)
            ZEventManagerUI::I().AddParameterItem();
        else
            ZEventManagerUI::I().UpdateBlock(offer.value, offer.phantom);
    });
}

} // namespace zavvo
