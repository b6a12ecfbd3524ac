#include "screens/feed/WorkshopTitlePanel.h"

#include "ui/localization/Localization.h"

#include <QDate>

namespace zavvo {

void WorkshopTitlePanel::UpdateTitle(const std::string& key) {
    title = Localized(key);
    date = Localization::I().CurrentCulture().toString(QDate::currentDate(), "dddd, MMMM dd");
    emit changed();
}

void WorkshopTitlePanel::SetFontSizes(int titleSize, int dateSize) {
    titleFontSize = titleSize;
    dateFontSize = dateSize;
    emit changed();
}

} // namespace zavvo
