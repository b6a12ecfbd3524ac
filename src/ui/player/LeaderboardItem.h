#pragma once

#include <QObject>

namespace zavvo {

enum class ScoreType { Undefined, Score, Time };

/// One row of the top scores.
struct LeaderboardItem {
    Q_GADGET
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(QString placeText MEMBER placeText)
    Q_PROPERTY(QString userText MEMBER userText)
    Q_PROPERTY(QString scoreText MEMBER scoreText)

public:
    /// A place below 1 is not shown. Times are seconds.
    static LeaderboardItem Init(int place, std::string_view userName, float score, ScoreType type);

    int place = 0;
    QString placeText;
    QString userText;
    QString scoreText;
};

} // namespace zavvo
