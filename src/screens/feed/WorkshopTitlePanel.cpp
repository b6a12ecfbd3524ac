#include "screens/feed/WorkshopTitlePanel.h"

#include "ui/localization/Localization.h"

#include <QDate>

namespace zavvo {

WorkshopTitlePanel::WorkshopTitlePanel(QObject* parent) : QObject(parent) {
    Localization::loaded.Subscribe(&subscriber, [this] {
        if (!key.empty())
            UpdateTitle(key);
    });
}

void WorkshopTitlePanel::UpdateTitle(const std::string& titleKey) {
    key = titleKey;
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
