/*
 * Sets a feed's title and date from a text key, and sets them again whenever a language is loaded.
 */
#include "screens/feed/WorkshopTitlePanel.h"

#include "ui/localization/Localization.h"

#include <QDate>

namespace zavvo {

WorkshopTitlePanel::WorkshopTitlePanel(QObject* parent) : QObject(parent) {
    Localization::loaded.Subscribe(&subscriber, [this] {
        // Before the first UpdateTitle there is no key to look up, so a language loaded that early
        // changes nothing here.
        if (!key.empty())
            UpdateTitle(key);
    });
}

void WorkshopTitlePanel::UpdateTitle(const std::string& titleKey) {
    key = titleKey;
    title = Localized(key);
    // Each language puts the day where it belongs: "Tuesday, December 29", "вторник, 29 декабря".
    date = Localization::I().CurrentCulture().toString(QDate::currentDate(), Localized("lbl_date_format"));
    emit changed();
}

void WorkshopTitlePanel::SetFontSizes(int titleSize, int dateSize) {
    titleFontSize = titleSize;
    dateFontSize = dateSize;
    emit changed();
}

} // namespace zavvo
