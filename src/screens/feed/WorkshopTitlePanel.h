#pragma once

#include "engine/scene/Object.h"

#include <QObject>

#include <string>

namespace zavvo {

/// The big title over a feed, with today's date under it.
class WorkshopTitlePanel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString date MEMBER date NOTIFY changed)
    /// In pixels of the reference canvas, which is twice the size of a 1024 x 768 window.
    Q_PROPERTY(int titleFontSize MEMBER titleFontSize NOTIFY changed)
    Q_PROPERTY(int dateFontSize MEMBER dateFontSize NOTIFY changed)

public:
    explicit WorkshopTitlePanel(QObject* parent = nullptr);

    void InitPortrait() { SetFontSizes(portraitTitleFontSize, portraitDateFontSize); }
    void InitLandscape() { SetFontSizes(landscapeTitleFontSize, landscapeDateFontSize); }
    /// Shows the text of that key and today's date; both follow each language that is loaded later.
    void UpdateTitle(const std::string& titleKey);

    int portraitTitleFontSize = 60;
    int portraitDateFontSize = 24;
    int landscapeTitleFontSize = 68;
    int landscapeDateFontSize = 28;

signals:
    void changed();

private:
    void SetFontSizes(int titleSize, int dateSize);

    std::string key;
    QString title;
    QString date;
    int titleFontSize = landscapeTitleFontSize;
    int dateFontSize = landscapeDateFontSize;
    Object subscriber;
};

} // namespace zavvo
