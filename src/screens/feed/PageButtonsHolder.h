#pragma once

#include "engine/scene/Event.h"

#include <QList>
#include <QObject>

namespace zavvo {

/// The page buttons under a feed, shown in groups of five. A single page gets no button.
class PageButtonsHolder final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<int> pages READ Pages NOTIFY changed)
    Q_PROPERTY(int currentPageNum MEMBER currentPageNum NOTIFY changed)
    Q_PROPERTY(int currGroup MEMBER currGroup NOTIFY changed)
    Q_PROPERTY(int groupCount READ GroupCount NOTIFY changed)

public:
    static constexpr int GroupSize = 5;

    using QObject::QObject;

    /// Chooses page 1 of so many.
    void Init(int pageCount) {
        amountOfPages = pageCount;
        FirstGroup();
    }
    /// Each of these chooses the first page of its group.
    Q_INVOKABLE void NextGroup() { InitGroup(currGroup + 1); }
    Q_INVOKABLE void PrevGroup() { InitGroup(currGroup - 1); }
    Q_INVOKABLE void FirstGroup() { InitGroup(0); }
    Q_INVOKABLE void LastGroup() { InitGroup(GroupCount() - 1); }
    Q_INVOKABLE void Choose(int pageNum) {
        currentPageNum = pageNum;
        emit changed();
        chosen(pageNum);
    }

    int currentPageNum = 1;
    Event<int> chosen;

signals:
    void changed();

private:
    int GroupCount() const { return (amountOfPages + GroupSize - 1) / GroupSize; }
    QList<int> Pages() const {
        QList<int> pages;
        const int last = amountOfPages > 1 ? std::min((currGroup + 1) * GroupSize, amountOfPages) : 0;
        for (int page = currGroup * GroupSize + 1; page <= last; ++page)
            pages.append(page);
        return pages;
    }
    void InitGroup(int group) {
        currGroup = std::clamp(group, 0, GroupCount() - 1);
        Choose(currGroup * GroupSize + 1);
    }

    int amountOfPages = 1;
    int currGroup = 0;
};

} // namespace zavvo
